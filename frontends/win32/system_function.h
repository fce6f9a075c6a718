#pragma once

#include <windows.h>

namespace lotto {

// A function of a DLL of the system, looked up while the program runs: null where the running
// system lacks it. Converting through void (*)() tells the compiler that the cast of
// GetProcAddress's result is meant.
template <typename Function>
Function systemFunction(HMODULE library, const char *name)
{
    return reinterpret_cast<Function>(reinterpret_cast<void (*)()>(GetProcAddress(library, name)));
}

} // namespace lotto
