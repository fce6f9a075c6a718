#pragma once

#include <windows.h>

namespace lotto {

// What the classic edit control lacks, given to an edit box by a window procedure put over its
// own: Ctrl+A selects the whole text, and a quick second click, which arrives as a double click,
// takes the focus as the first did. In a multi-line box Tab goes on to the next control rather
// than into the text. Handles `message` where these need it and passes on to `next`, the box's
// own procedure, what the box is to see; returns the message's result.
LRESULT withEditKeys(WNDPROC next, HWND box, UINT message, WPARAM wParam, LPARAM lParam);

} // namespace lotto
