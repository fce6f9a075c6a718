#pragma once

#include "window_description.h"

class QFont;

// The faces the windows ask for, and what stands in for them where they are not installed.
inline constexpr Font comicSansBold14{"Comic Sans MS", 14.25, true, false};
inline constexpr Font comicSansBold16{"Comic Sans MS", 15.75, true, false};
inline constexpr Font sansSerif{"MS Sans Serif", 8.25, false, false};
inline constexpr Font sansSerifBold{"MS Sans Serif", 8.25, true, false};
inline constexpr Font sansSerifBoldItalic{"MS Sans Serif", 8.25, true, true};
inline constexpr Font arial{"Arial", 8.25, false, false};

// Registers the free look-alikes (Comic Neue, Liberation Sans); calling it again changes nothing.
void installFontSubstitutes();

QFont toQFont(const Font &font);
