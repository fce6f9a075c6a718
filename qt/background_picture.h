#pragma once

class QImage;

// The 550 x 400 picture both windows show at their top-left corner. Its pixels are compiled in
// ready to draw, so that neither start-up nor loading a window decodes anything.
const QImage &backgroundPicture();
