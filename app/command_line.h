#pragma once

#include <optional>

// What lotto answers from a terminal before Qt looks for a desktop: --help and --version, a
// command line that neither lotto nor Qt takes, and a desktop that cannot be reached. Qt's own
// standard options (-platform, -display, -style, ...) pass through to QApplication.
//
// Returns the exit status when the program is not to start, after printing what it says (help
// and version on standard output, one line on standard error otherwise); nothing when it is.
std::optional<int> answerCommandLine(int argc, char *argv[]);
