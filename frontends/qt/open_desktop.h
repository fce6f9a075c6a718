#pragma once

#include <memory>

class QApplication;

namespace lotto {

class CommandLine;

// Makes the QApplication, which opens Qt's platform on the desktop. Where Qt cannot open it for
// want of a desktop that answers, the program ends here with one line on standard error and
// status 1, instead of Qt's abort. Qt's other messages meanwhile are held back until then, so
// that nothing but that line is shown, and passed on as they were otherwise.
std::unique_ptr<QApplication> openDesktop(int &argc, char *argv[], const CommandLine &commandLine);

} // namespace lotto
