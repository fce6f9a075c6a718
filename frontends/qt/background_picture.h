#pragma once

class QPainter;
class QRect;

namespace lotto {

// Draws the picture both windows show at their top-left corner, 550 x 400 layout pixels, with
// `painter` where it meets `exposed` (layout pixels), in the rendering for the painter's device
// pixel ratio (backgroundRenderingFor): device pixel for device pixel where the ratio has a
// rendering of its own, smoothly scaled from the next larger one otherwise.
//
// Each rendering is compiled in compressed (44 KB instead of 880 KB of pixels at 100 %) and
// decoded a band of rows at a time at every paint, down to the last row exposed, into a buffer
// of one band: about a quarter of a millisecond for the whole picture at 100 %, and no more
// memory than the band. A rendering scaled down is decoded whole at its first paint and kept
// for the run.
void drawBackgroundPicture(QPainter &painter, const QRect &exposed);

} // namespace lotto
