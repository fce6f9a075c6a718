/*
 * Checks the arguments against one table of options, which also supplies the help text. The
 * constructor walks argv once, stopping at the first mistake with a line on standard error and
 * status 2. Help and version are only noted during the walk and answered after it, so a mistake
 * anywhere on the line wins over them. Values kept for the caller point into argv or the
 * environment and are not copied.
 */
#include "frontends/qt/command_line.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace lotto {

namespace {

struct Option {
    std::string_view name;  // taken with one dash or two, as Qt takes its own
    char shortName;         // taken as -h, or 0
    // Also decides the parsing: an option with an empty value here refuses "=...", any other must
    // be given a value.
    std::string_view value; // what follows it, after a space or "=", or empty for none
    std::string_view help;
    bool qt;                // one of Qt's standard options, which QApplication acts on
};

inline constexpr std::array options = {
    Option{"help", 'h', "", "shows this help and exits", false},
    Option{"version", 'v', "", "shows the program's name and version and exits", false},
    Option{"platform", 0, "name[:options]", "the platform plugin: xcb (X11), wayland, offscreen, ...", true},
    Option{"platformpluginpath", 0, "path", "where to look for platform plugins", true},
    Option{"platformtheme", 0, "name", "the platform theme", true},
    Option{"plugin", 0, "name", "loads another plugin, such as an input device's", true},
    Option{"display", 0, "display", "the X server to use instead of DISPLAY", true},
    Option{"qwindowgeometry", 0, "geometry", "the main window's size and place, as in 492x501+50+50", true},
    Option{"geometry", 0, "geometry", "the same, on X11", true},
    Option{"qwindowtitle", 0, "title", "the main window's title", true},
    Option{"qwindowicon", 0, "file", "the windows' icon", true},
    Option{"style", 0, "style", "the widget style, such as Fusion", true},
    Option{"stylesheet", 0, "file", "a style sheet for the widgets", true},
    Option{"reverse", 0, "", "lays the windows out from right to left", true},
    Option{"session", 0, "session", "restores the desktop session of that name", true},
    Option{"widgetcount", 0, "", "counts the widgets left at the end, for debugging", true},
    Option{"qmljsdebugger", 0, "port:number", "the port of the QML/JavaScript debugger", true},
};

// A one-letter name is compared with the short names too, so "-h" and "--h" both find help. The 0
// of options without a short name matches nothing, since a character from argv is never NUL.
const Option *find(std::string_view name)
{
    for (const Option &option : options)
        if (name == option.name || (name.size() == 1 && name[0] == option.shortName))
            return &option;
    return nullptr;
}

void printOptions(bool qt)
{
    for (const Option &option : options) {
        if (option.qt != qt)
            continue;
        // The braces make a string of two characters, "-h"; parentheses would select the
        // constructor that takes a count and a character.
        std::string usage = option.shortName != 0 ? std::string{'-', option.shortName} + ", --" : "-";
        usage += option.name;
        if (!option.value.empty())
            usage += ' ' + std::string(option.value);
        std::printf("  %-34s%.*s\n", usage.c_str(), static_cast<int>(option.help.size()), option.help.data());
    }
}

void printHelp()
{
    std::puts("Usage: lotto [options]\n"
              "Lotto 2.0 " LOTTO_DESCRIPTION_IN_SENTENCE ", in a window on the desktop.\n"
              "It takes no arguments; its options are for the terminal.\n");
    printOptions(false);
    std::puts("\nQt's standard options:");
    printOptions(true);
}

int usageError(const std::string &what)
{
    std::fprintf(stderr, "lotto: %s; lotto --help lists the options\n", what.c_str());
    return 2;
}

} // namespace

CommandLine::CommandLine(int argc, char *argv[])
{
    bool helpAsked = false;
    bool versionAsked = false;
    // Read before the arguments, so that -platform overrides it. An empty variable counts as
    // unset.
    if (const char *platform = std::getenv("QT_QPA_PLATFORM"); platform != nullptr && *platform != '\0')
        m_platform = platform;

    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        // A lone "-" ends up here too, while "--" goes on with an empty name and is reported as an
        // unknown option.
        if (argument.size() < 2 || argument[0] != '-') {
            m_exitStatus = usageError("unexpected argument \"" + std::string(argument) + "\": lotto takes none");
            return;
        }
        const std::size_t start = argument.starts_with("--") ? 2 : 1;
        const std::size_t equals = argument.find('=');
        // For "--platform=xcb" start is 2 and equals 10, giving the eight characters "platform".
        // Without "=", equals is npos and the huge length is cut to the rest of the argument.
        const std::string_view name = argument.substr(start, equals - start);
        const Option *option = find(name);
        if (option == nullptr) {
            m_exitStatus = usageError("unknown option \"" + std::string(argument) + '"');
            return;
        }

        const char *value = nullptr;
        if (equals != std::string_view::npos) {
            if (option->value.empty()) {
                m_exitStatus = usageError("the option \"-" + std::string(name) + "\" takes no value");
                return;
            }
            // Points past the "=" into argv itself, so the value is null-terminated; it may be
            // empty.
            value = argv[i] + equals + 1;
        } else if (!option->value.empty()) {
            if (i + 1 == argc) {
                m_exitStatus = usageError("the option \"-" + std::string(name) + "\" needs a value: " +
                                          std::string(option->value));
                return;
            }
            // The next argument is taken whatever it looks like: in "-style -h" the "-h" is the
            // style, not a call for help.
            value = argv[++i];
        }

        // Options given twice are accepted, and the last value stands. The remaining options are
        // only checked here.
        if (option->name == "help")
            helpAsked = true;
        else if (option->name == "version")
            versionAsked = true;
        else if (option->name == "platform")
            m_platform = value;
        else if (option->name == "display")
            m_xDisplay = value;
    }

    // Help wins when both were asked for.
    if (helpAsked) {
        printHelp();
        m_exitStatus = EXIT_SUCCESS;
    } else if (versionAsked) {
        std::puts("Lotto 2.0, version " LOTTO_DISPLAY_VERSION);
        m_exitStatus = EXIT_SUCCESS;
    }
}

} // namespace lotto
