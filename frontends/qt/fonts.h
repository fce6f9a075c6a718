#pragma once

#include "program/window_description.h"

class QFont;

namespace lotto {

// The font a table's Font names, for Qt. A Windows face the tables name (Comic Sans MS, MS Sans
// Serif, Arial) is asked for where it is installed, and its free look-alike (Comic Neue,
// Liberation Sans) where it is not; which of the two is decided once a run, on first use, which
// must come after the application object is made.
QFont toQFont(const Font &font);

} // namespace lotto
