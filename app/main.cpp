#include "clock_random_source.h"
#include "program.h"
#include "toolkit.h"

#include <QApplication>

#include <cstdlib>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("lotto"));
    QApplication::setApplicationVersion(QStringLiteral(LOTTO_DISPLAY_VERSION));

    lotto::ClockRandomSource random;
    Toolkit toolkit;
    Program program(toolkit, random);
    if (!toolkit.run([&] { program.start(); }))
        return EXIT_FAILURE;
    return QApplication::exec();
}
