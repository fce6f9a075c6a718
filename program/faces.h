#pragma once

#include "program/window_description.h"

#include <array>
#include <span>
#include <string_view>

namespace lotto {

// The faces the windows ask for, by their Windows names. A front end on a system without them
// puts its own stand-ins in their place.
inline constexpr Font comicSansBold14{"Comic Sans MS", 14.25, true, false};
inline constexpr Font comicSansBold16{"Comic Sans MS", 15.75, true, false};
inline constexpr Font sansSerif{"MS Sans Serif", 8.25, false, false};
inline constexpr Font sansSerifBold{"MS Sans Serif", 8.25, true, false};
inline constexpr Font sansSerifBoldItalic{"MS Sans Serif", 8.25, true, true};
inline constexpr Font arial{"Arial", 8.25, false, false};

// The free face shown for each Windows face where that is not installed: metric-compatible where
// one exists (Liberation Sans for Arial), closest in shape otherwise. tools/look_alikes prints
// them for the tests under wine, which map them in wine's registry.
struct LookAlike {
    const char *face;
    const char *lookAlike;
};

inline constexpr std::array lookAlikes = {
    LookAlike{"Comic Sans MS", "Comic Neue"},
    LookAlike{"MS Sans Serif", "Liberation Sans"},
    LookAlike{"Arial", "Liberation Sans"},
};

// A Windows face drawn in bitmaps for 96 dpi alone, which Windows can only blow up, and its
// outline twin, the look-alike that lotto.exe asks for in its place above 96 dpi.
inline constexpr std::array outlineTwins = {
    LookAlike{"MS Sans Serif", "Microsoft Sans Serif"},
};

// The look-alike that `table` gives `face`; nullptr for a face it does not have.
constexpr const char *lookAlikeIn(std::span<const LookAlike> table, std::string_view face)
{
    for (const LookAlike &row : table)
        if (face == row.face)
            return row.lookAlike;
    return nullptr;
}

// The look-alike of `face`, and its outline twin; nullptr for a face without one.
constexpr const char *lookAlikeOf(std::string_view face) { return lookAlikeIn(lookAlikes, face); }
constexpr const char *outlineTwinOf(std::string_view face) { return lookAlikeIn(outlineTwins, face); }

} // namespace lotto
