// Lotto 2.0 started as frontends/qt/main.cpp starts it, ending at the main window's first frame.
#include "bench/first_frame_exit.h"
#include "frontends/qt/lotto.h"
#include "program/main_window_layout.h"

#include <QApplication>

using namespace lotto;

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QtLotto lotto;
    exitAtFirstFrame(QString::fromLatin1(mainWindowDescription.name), [&] { lotto.start(); });
}
