#pragma once

#include "program/window_description.h"

#include <string>

namespace lotto {

// The CSS font-family of a table's Font: the Windows face by its name first, so that a machine
// that has it shows it, then the look-alike the site ships, cut to the characters the windows use.
std::string cssFontFamily(const Font &font);

// The family of the look-alike the site ships for `face` (faces.h), under the name its cut has.
const char *shippedFamily(const char *face);

// Points at 96 dots per inch, in CSS pixels: 8.25 pt is 11 px.
constexpr double pointsToPixels(double points) { return points * 96 / 72; }

} // namespace lotto
