#pragma once

#include <windows.h>

namespace lotto {

// Gives an edit box what the classic edit control lacks: Ctrl+A selects the whole text, and a
// quick second click, which arrives as a double click, takes the focus as the first did. In a
// multi-line box Tab goes on to the next control rather than into the text. Throws
// std::runtime_error when the box cannot be subclassed.
void addEditKeys(HWND box);

} // namespace lotto
