/*
 * Runs one Lotto object and returns its status to Windows.
 */
#include "frontends/win32/lotto.h"

#include <windows.h>

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int)
{
    lotto::Lotto program(instance);
    return program.run();
}
