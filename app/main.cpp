#include "command_line.h"
#include "lotto.h"

#include <QApplication>

#include <cstdlib>

int main(int argc, char *argv[])
{
    // --help, --version, mistakes and a missing desktop are answered before Qt needs a desktop.
    if (const std::optional<int> status = answerCommandLine(argc, argv))
        return *status;
    QApplication app(argc, argv);
    Lotto lotto;
    if (!lotto.start())
        return EXIT_FAILURE;
    return QApplication::exec();
}
