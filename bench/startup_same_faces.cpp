// The fair floor for start-up: the bare window with the main window's controls in the faces
// lotto shows on a system without the Windows ones, named directly, ending at its first frame.
#include "bench/bare_window.h"
#include "bench/first_frame_exit.h"
#include "program/main_window_layout.h"

#include <QApplication>
#include <QWidget>

using namespace lotto;

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget *window = makeBareWindow(mainWindowDescription, BareFaces::StandIns);
    exitAtFirstFrame(window->objectName(), [&] { window->show(); });
}
