/*
 * Builds one Lotto on the module handle; run()'s result becomes the exit status.
 */
#include "lotto.h"

#include <windows.h>

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int)
{
    Lotto lotto(instance);
    return lotto.run();
}
