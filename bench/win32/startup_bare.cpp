// The floor for start-up: a bare Win32 window with the main window's controls, ending at its
// first frame.
#include "bench/win32/bare_window.h"
#include "bench/win32/first_frame.h"
#include "program/main_window_layout.h"

#include <windows.h>

using namespace lotto;

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int)
{
    exitAtFirstFrame(makeBareWindow(mainWindowDescription, CW_USEDEFAULT), handleBare);
}
