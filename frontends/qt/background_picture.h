#pragma once

class QPainter;

namespace lotto {

// Draws the picture both windows show at their top-left corner, at its size in layout pixels, with
// `painter`, within its clip, in the rendering for the painter's device pixel ratio
// (backgroundRenderingFor): device pixel for device pixel where the ratio has a rendering of its
// own, smoothly scaled from the next larger one otherwise. Each rendering is decoded the first
// time it is drawn and kept for the run. Throws std::runtime_error when its resource is missing
// or damaged.
void drawBackgroundPicture(QPainter &painter);

} // namespace lotto
