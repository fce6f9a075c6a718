#pragma once

class QPainter;
class QRect;

// Draws the picture both windows show at their top-left corner, 550 x 400 layout pixels, with
// `painter` where it meets `exposed` (layout pixels), in the rendering for the painter's device
// pixel ratio (backgroundRenderingFor): device pixel for device pixel where the ratio has a
// rendering of its own, smoothly scaled from the next larger one otherwise.
//
// The 100 % rendering, the one most windows show, is compiled in compressed (44 KB instead of
// 880 KB of pixels) and decoded a band of rows at a time at every paint, down to the last row
// exposed, into a buffer of one band: about a quarter of a millisecond for the whole picture,
// and no more memory than the band. The larger ones are unpacked at the first paint at their
// scale and kept for the run.
void drawBackgroundPicture(QPainter &painter, const QRect &exposed);
