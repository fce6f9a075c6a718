#pragma once

// The build's renderings of the background, and what the Qt front end draws of them, for the
// tests that compare the two.
#include "frontends/qt/background_picture.h"
#include "program/background.h"

#include <QImage>
#include <QPainter>

namespace lotto {

// The build's rendering at `percent`, as assets/ made it, at its scale.
inline QImage buildRendering(int percent)
{
    QImage image = QImage(QStringLiteral(LOTTO_BACKGROUND_DIR "/background-%1.png").arg(percent))
                       .convertToFormat(QImage::Format_RGB32);
    image.setDevicePixelRatio(percent / 100.0);
    return image;
}

// The picture as a window at `ratio` draws it where `exposed` (layout pixels), the paint clipped
// to it as a paint event's is, on the picture's layout pixels filled with magenta.
inline QImage drawnBackground(qreal ratio, const QRect &exposed = QRect(0, 0, backgroundWidth, backgroundHeight))
{
    QImage image((QSizeF(backgroundWidth, backgroundHeight) * ratio).toSize(), QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::magenta);
    QPainter painter(&image);
    painter.setClipRect(exposed);
    drawBackgroundPicture(painter);
    return image;
}

} // namespace lotto
