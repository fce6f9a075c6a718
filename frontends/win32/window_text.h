#pragma once

#include <windows.h>

#include <string>

namespace lotto {

// The text a window or control shows, as GetWindowTextW reads it.
std::wstring textOf(HWND window);

} // namespace lotto
