// lotto.exe started as wWinMain starts it, ending at the main window's first frame.
#include "first_frame.h"
#include "form.h"
#include "lotto.h"

#include <windows.h>

using namespace lotto;

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int)
{
    Lotto lotto(instance);
    const Form *main = lotto.program().start() ? lotto.toolkit().form(lotto.program().mainWindow()) : nullptr;
    exitAtFirstFrame(main ? main->window() : nullptr, [&](MSG &message) { lotto.toolkit().dispatch(message); });
}
