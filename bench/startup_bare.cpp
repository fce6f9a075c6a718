// The floor for start-up: a bare Qt window with the main window's controls, ending at its
// first frame.
#include "bench/bare_window.h"
#include "bench/first_frame_exit.h"
#include "program/main_window_layout.h"

#include <QApplication>
#include <QWidget>

using namespace lotto;

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget *window = makeBareWindow(mainWindowDescription);
    exitAtFirstFrame(window->objectName(), [&] { window->show(); });
}
