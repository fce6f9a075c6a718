/*
 * Runs the whole program from one stack object, whose status becomes the exit code.
 */
#include "frontends/win32/lotto.h"

#include <windows.h>

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int)
{
    lotto::Win32Lotto program(instance);
    return program.run();
}
