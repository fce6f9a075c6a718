/*
 * Runs the Qt program from command line to event loop, stopping early with a status where the
 * command line or the start calls for it.
 */
#include "frontends/qt/command_line.h"
#include "frontends/qt/lotto.h"
#include "frontends/qt/open_desktop.h"

#include <QApplication>

#include <cstdlib>

int main(int argc, char *argv[])
{
    // --help, --version and mistakes are answered before Qt needs a desktop.
    const lotto::CommandLine commandLine(argc, argv);
    if (const std::optional<int> status = commandLine.exitStatus())
        return *status;
    const std::unique_ptr<QApplication> application = lotto::openDesktop(argc, argv, commandLine);
    // Declared after the application, so destroyed before it.
    lotto::QtLotto program;
    if (!program.start())
        return EXIT_FAILURE;
    return QApplication::exec();
}
