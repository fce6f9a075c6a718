#pragma once

#include "window_description.h"

class QFont;

// Registers the free look-alikes (Comic Neue, Liberation Sans) for the Windows faces the tables
// name, for systems that lack those; calling it again changes nothing.
void installFontSubstitutes();

QFont toQFont(const Font &font);
