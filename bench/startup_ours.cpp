// Lotto 2.0 started as app/main.cpp starts it, ending at the main window's first frame.
#include "clock_random_source.h"
#include "first_frame_exit.h"
#include "main_window_layout.h"
#include "program.h"
#include "toolkit.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("lotto"));
    QApplication::setApplicationVersion(QStringLiteral("1.00"));

    lotto::ClockRandomSource random;
    Toolkit toolkit;
    Program program(toolkit, random);
    exitAtFirstFrame(QString::fromLatin1(lottoOrvelDescription.name), [&] { toolkit.run([&] { program.start(); }); });
}
