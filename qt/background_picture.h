#pragma once

class QImage;

// The picture both windows show at their top-left corner, 550 x 400 layout pixels, in the
// rendering for `devicePixelRatio` (backgroundRenderingFor), with that rendering's scale as its
// own device pixel ratio: drawn at a point, it covers its 550 x 400 layout pixels at any ratio.
// Its pixels are compiled in ready to draw, so that neither start-up nor loading a window decodes
// anything; a rendering's pixels are not touched before a window is drawn at its scale.
const QImage &backgroundPicture(double devicePixelRatio);
