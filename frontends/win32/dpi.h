#pragma once

#include <windows.h>

namespace lotto {

// Windows' DPI functions where the running system has them (the newer ones came with Windows 10
// 1607 and 1703), and what older systems offer in their place.

// Asks for per-monitor (v2) awareness through the API as well as through the manifest: where the
// manifest has spoken, Windows keeps its word and refuses the call. Before 1703 it asks for
// system awareness, the most those systems offer.
void declareDpiAwareness();

// The DPI a new window is likely to get: the system's. The window may get another, which
// dpiOf tells once it is made.
int systemDpi();

// The DPI the window really got, which the system may not have raised as asked.
int dpiOf(HWND window);

// The outer size of a window of `style` and `exStyle` with a client area of `client` at `dpi`.
SIZE outerSize(SIZE client, DWORD style, DWORD exStyle, int dpi);

} // namespace lotto
