// lotto.exe started as wWinMain starts it, ending at the main window's first frame.
#include "bench/win32/first_frame.h"
#include "frontends/win32/form.h"
#include "frontends/win32/lotto.h"

#include <windows.h>

using namespace lotto;

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int)
{
    Win32Lotto lotto(instance);
    const Win32Form *main = lotto.program().start() ? lotto.toolkit().form(lotto.program().mainWindow()) : nullptr;
    exitAtFirstFrame(main ? main->window() : nullptr, [&](MSG &message) { lotto.toolkit().dispatch(message); });
}
