#include "command_line.h"
#include "lotto.h"
#include "open_desktop.h"

#include <QApplication>

#include <cstdlib>

int main(int argc, char *argv[])
{
    // --help, --version and mistakes are answered before Qt needs a desktop.
    const CommandLine commandLine(argc, argv);
    if (const std::optional<int> status = commandLine.exitStatus())
        return *status;
    const std::unique_ptr<QApplication> app = openDesktop(argc, argv, commandLine);
    Lotto lotto;
    if (!lotto.start())
        return EXIT_FAILURE;
    return QApplication::exec();
}
