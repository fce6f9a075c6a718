#pragma once

#include <windows.h>

namespace lotto {

struct WindowDescription;

// The floor for a window: a plain Win32 window with plain controls of the same classes, places
// and captions as the window's, at 96 dpi, and nothing else: no fonts, colours, picture,
// subclassing or DPI handling. Placed at `left`, shown; null when it could not be made.
HWND makeBareWindow(const WindowDescription &description, int left);

// Messages to the bare windows as a plain message loop handles them.
void handleBare(MSG &message);

} // namespace lotto
