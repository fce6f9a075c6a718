#pragma once

#include "window_description.h"

namespace lotto {

// The faces the windows ask for, by their Windows names. A front end on a system without them
// puts its own stand-ins in their place.
inline constexpr Font comicSansBold14{"Comic Sans MS", 14.25, true, false};
inline constexpr Font comicSansBold16{"Comic Sans MS", 15.75, true, false};
inline constexpr Font sansSerif{"MS Sans Serif", 8.25, false, false};
inline constexpr Font sansSerifBold{"MS Sans Serif", 8.25, true, false};
inline constexpr Font sansSerifBoldItalic{"MS Sans Serif", 8.25, true, true};
inline constexpr Font arial{"Arial", 8.25, false, false};

} // namespace lotto
