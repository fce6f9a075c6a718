#pragma once

#include "background_renderings.h"
#include "program/qoi_picture.h"

#include <windows.h>

namespace lotto {

// One rendering of the picture both windows show at their top-left corner, decoded from the
// program's resources.
class BackgroundPicture {
public:
    // Throws std::runtime_error when its resource is missing, damaged or not of its size.
    explicit BackgroundPicture(const BackgroundRendering &rendering);

    const BackgroundRendering &rendering() const { return m_rendering; }

    // Draws it at the top-left corner of `dc`, `width` x `height` device pixels, within the clip:
    // pixel for pixel at its own size, smoothed at any other.
    void draw(HDC dc, int width, int height) const;

private:
    const BackgroundRendering &m_rendering;
    QoiPicture m_picture;
    BITMAPINFO m_format{};
};

} // namespace lotto
