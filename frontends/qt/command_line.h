#pragma once

#include <optional>

namespace lotto {

// lotto's command line, read before Qt looks for a desktop, so that --help, --version and a
// command line that neither lotto nor Qt takes are answered from a terminal without one. Qt's
// own standard options (-platform, -display, -style, ...) pass through to QApplication.
class CommandLine {
public:
    // Reads argv; prints the help or the version on standard output, or one line on standard
    // error for what it does not take.
    CommandLine(int argc, char *argv[]);

    // Set when the program is not to start: 0 after help or version, 2 after a mistake.
    std::optional<int> exitStatus() const { return m_exitStatus; }

    // The Qt platform chosen by -platform or QT_QPA_PLATFORM, and the X display by -display;
    // null where none is.
    const char *platform() const { return m_platform; }
    const char *xDisplay() const { return m_xDisplay; }

private:
    std::optional<int> m_exitStatus;
    const char *m_platform = nullptr;
    const char *m_xDisplay = nullptr;
};

} // namespace lotto
