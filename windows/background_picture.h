#pragma once

class QImage;

// The 550 x 400 picture both windows show at their top-left corner, decoded on first use and
// kept for the rest of the run, so that loading a window again decodes nothing.
const QImage &backgroundPicture();
