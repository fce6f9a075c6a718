// The floor for start-up: a bare Win32 window with the main window's 18 controls, ending at its
// first frame.
#include "bare_window.h"
#include "first_frame.h"
#include "main_window_layout.h"

#include <windows.h>

using namespace lotto;

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int)
{
    exitAtFirstFrame(makeBareWindow(mainWindowDescription, CW_USEDEFAULT), handleBare);
}
