#pragma once

#include "qoi_picture.h"

#include <windows.h>

// The 550 x 400 picture both windows show at their top-left corner, decoded from the program's
// resources when the first window is loaded and kept for the run.
class BackgroundPicture {
public:
    // Throws std::runtime_error when the resource is missing or damaged.
    BackgroundPicture();

    // Its size in layout pixels, which are device pixels at 96 dpi.
    int width() const { return m_picture.width; }
    int height() const { return m_picture.height; }

    // Draws it at the top-left corner of `dc`, `width` x `height` device pixels, within the clip.
    void draw(HDC dc, int width, int height) const;

private:
    QoiPicture m_picture;
    BITMAPINFO m_format{};
};
