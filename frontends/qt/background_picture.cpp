#include "background_picture.h"

#include "background.h"
#include "background_larger.h"
#include "qoi_picture.h"

#include <QImage>
#include <QPainter>
#include <QResource>

#include <algorithm>
#include <array>
#include <optional>
#include <span>

namespace lotto {

namespace {

// Rows of the rendering drawn at a time. Few enough pixels that Qt draws a band on the painting
// thread itself: it hands larger images to a pool of threads, whose stacks and heaps cost more
// memory than the picture. And a whole number of layout rows at every scale, so that each band
// starts on a device pixel.
constexpr int bandRows = 48;
static_assert(std::ranges::all_of(backgroundRenderings, [](const BackgroundRendering &rendering) {
    return bandRows * 100 % rendering.percent == 0 && rendering.width * bandRows < 1 << 16;
}));

constexpr std::size_t indexOf(const BackgroundRendering &rendering)
{
    return static_cast<std::size_t>(&rendering - backgroundRenderings.data());
}

// A rendering's QOI bytes, where they lie in the resources: the larger ones are registered at
// the first call for one of them.
std::span<const std::uint8_t> compressedPixels(const BackgroundRendering &rendering)
{
    static std::array<std::optional<QResource>, backgroundRenderings.size()> resources;
    std::optional<QResource> &resource = resources[indexOf(rendering)];
    if (!resource) {
        if (indexOf(rendering) != 0)
            registerLargerBackgrounds();
        resource.emplace(QStringLiteral(":/lotto/%1.qoi").arg(QLatin1StringView(rendering.name)));
    }
    return {resource->data(), static_cast<std::size_t>(resource->size())};
}

// A rendering decoded whole, at the first call for it, and kept for the run: what a window at a
// scale without a rendering of its own scales down.
const QImage &decoded(const BackgroundRendering &rendering)
{
    static std::array<QImage, backgroundRenderings.size()> pictures;
    QImage &picture = pictures[indexOf(rendering)];
    if (picture.isNull()) {
        QoiRows rows(compressedPixels(rendering));
        picture = QImage(rendering.width, rendering.height, QImage::Format_RGB32);
        rows.read({reinterpret_cast<std::uint32_t *>(picture.bits()),
                   static_cast<std::size_t>(rendering.width) * static_cast<std::size_t>(rendering.height)});
        picture.setDevicePixelRatio(rendering.percent / 100.0);
    }
    return picture;
}

} // namespace

void drawBackgroundPicture(QPainter &painter, const QRect &exposed)
{
    const qreal ratio = painter.device()->devicePixelRatio();
    const BackgroundRendering &rendering = backgroundRenderingFor(ratio);
    const int percent = rendering.percent;
    // At a scale of its own the rendering is drawn in bands down to the last row exposed; at
    // another, whole, scaled smoothly.
    if (!qFuzzyCompare(percent / 100.0, ratio)) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(QPoint(0, 0), decoded(rendering));
        return;
    }
    const int end = std::min(rendering.height, ((exposed.bottom() + 1) * percent + 99) / 100);
    const int first = std::max(0, exposed.top() * percent / 100);
    QoiRows compressed(compressedPixels(rendering));
    QImage band(rendering.width, bandRows, QImage::Format_RGB32);
    band.setDevicePixelRatio(percent / 100.0);
    for (int top = 0; top < end; top += bandRows) {
        const int height = std::min(bandRows, rendering.height - top);
        compressed.read({reinterpret_cast<std::uint32_t *>(band.bits()), static_cast<std::size_t>(rendering.width) * height});
        if (top + height > first)
            painter.drawImage(QPoint(0, top * 100 / percent), band, QRect(0, 0, rendering.width, height));
    }
}

} // namespace lotto
