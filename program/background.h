#pragma once

#include "background_renderings.h"

namespace lotto {

// The rendering of the background that a window shows at `devicePixelRatio` device pixels per
// layout pixel: the smallest whose scale is not below it, drawn unscaled where the scales are
// equal and scaled down otherwise; the largest where every scale is below it. A ratio within a
// ten-thousandth of a scale counts as that scale (ratios come from DPI divisions).
const BackgroundRendering &backgroundRenderingFor(double devicePixelRatio);

} // namespace lotto
