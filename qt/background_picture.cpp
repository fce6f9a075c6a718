#include "background_picture.h"

#include "background.h"

#include <QImage>
#include <QResource>

#include <array>

const QImage &backgroundPicture(double devicePixelRatio)
{
    // Each made on first use: opaque 32-bit pixels, used where they lie in the resources, so
    // nothing is decoded or copied and they blit straight into the window's backing store.
    static std::array<QImage, backgroundRenderings.size()> pictures;
    const BackgroundRendering &rendering = backgroundRenderingFor(devicePixelRatio);
    QImage &picture = pictures[static_cast<std::size_t>(&rendering - backgroundRenderings.data())];
    if (picture.isNull()) {
        const QResource pixels(QStringLiteral(":/lotto/%1.rgb32").arg(QLatin1StringView(rendering.name)));
        picture = QImage(pixels.data(), rendering.width, rendering.height, rendering.width * 4, QImage::Format_RGB32);
        picture.setDevicePixelRatio(rendering.percent / 100.0);
    }
    return picture;
}
