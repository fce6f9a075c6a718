#include "frontends/qt/background_picture.h"

#include "program/background.h"
#include "program/qoi_picture.h"

#include <QImage>
#include <QPainter>
#include <QResource>

#include <array>
#include <memory>
#include <stdexcept>
#include <string>

namespace lotto {

namespace {

// `rendering` decoded from the program's resources, kept for the run: a window draws it at each
// paint, and every window at that scale draws the same one.
const QImage &picture(const BackgroundRendering &rendering)
{
    static std::array<QImage, backgroundRenderings.size()> pictures;
    QImage &image = pictures[static_cast<std::size_t>(&rendering - backgroundRenderings.data())];
    if (image.isNull()) {
        const QResource resource(QStringLiteral(":/lotto/%1.qoi").arg(QLatin1StringView(rendering.name)));
        auto decoded = std::make_unique<QoiPicture>(
            decodeQoi({resource.data(), static_cast<std::size_t>(resource.size())}));
        if (decoded->width != rendering.width || decoded->height != rendering.height)
            throw std::runtime_error(std::string("the picture ") + rendering.name + " is not of its size");
        // The image takes the decoded pixels over rather than a copy of them.
        image = QImage(reinterpret_cast<uchar *>(decoded->pixels.data()), decoded->width, decoded->height,
                       decoded->width * 4, QImage::Format_RGB32,
                       [](void *pixels) { delete static_cast<QoiPicture *>(pixels); }, decoded.get());
        decoded.release();
        image.setDevicePixelRatio(rendering.percent / 100.0);
    }
    return image;
}

} // namespace

void drawBackgroundPicture(QPainter &painter)
{
    const qreal ratio = painter.device()->devicePixelRatio();
    const BackgroundRendering &rendering = backgroundRenderingFor(ratio);
    if (!qFuzzyCompare(rendering.percent / 100.0, ratio))
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QPoint(0, 0), picture(rendering));
}

} // namespace lotto
