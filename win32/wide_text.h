#pragma once

#include <windows.h>

#include <string>
#include <string_view>

// The tables and the shared layer hold text as UTF-8; the wide Win32 API takes UTF-16. Both throw
// std::runtime_error on text that is not valid in its encoding.
std::wstring toWide(std::string_view utf8);
std::string toUtf8(std::wstring_view wide);

// What Windows says of the last error of `call` on this thread: "CreateWindowExW: error 1407
// (Cannot find window class.)".
std::string lastError(std::string_view call);

// The text a window or control shows, as GetWindowTextW reads it.
std::wstring textOf(HWND window);
