#include "background_picture.h"

#include "background.h"
#include "background_larger.h"
#include "qoi_picture.h"

#include <QByteArray>
#include <QImage>
#include <QPainter>
#include <QResource>

#include <algorithm>
#include <array>
#include <optional>
#include <span>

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

// The 100 % rendering's QOI bytes, where they lie in the resources.
std::span<const std::uint8_t> compressedPixels()
{
    static const QResource resource(QStringLiteral(":/lotto/%1.qoi").arg(QLatin1StringView(backgroundRenderings[0].name)));
    return {resource.data(), static_cast<std::size_t>(resource.size())};
}

// A larger rendering, unpacked at the first call for it and kept for the run.
const QImage &unpacked(const BackgroundRendering &rendering)
{
    static std::array<QByteArray, backgroundRenderings.size()> pixels;
    static std::array<QImage, backgroundRenderings.size()> pictures;
    QImage &picture = pictures[indexOf(rendering)];
    if (picture.isNull()) {
        registerLargerBackgrounds();
        QByteArray &bytes = pixels[indexOf(rendering)];
        bytes = QResource(QStringLiteral(":/lotto/%1.rgb32").arg(QLatin1StringView(rendering.name))).uncompressedData();
        picture = QImage(reinterpret_cast<const uchar *>(bytes.constData()), rendering.width, rendering.height,
                         rendering.width * 4, QImage::Format_RGB32);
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
    const bool ownScale = qFuzzyCompare(percent / 100.0, ratio);
    // At its own scale the rendering is drawn in bands down to the last row exposed; at another,
    // whole, scaled smoothly.
    const int rows = ownScale ? bandRows : rendering.height;
    const int end = ownScale ? std::min(rendering.height, ((exposed.bottom() + 1) * percent + 99) / 100) : rendering.height;
    const int first = ownScale ? std::max(0, exposed.top() * percent / 100) : 0;
    if (!ownScale)
        painter.setRenderHint(QPainter::SmoothPixmapTransform);

    std::optional<QoiRows> compressed;
    QImage band;
    const QImage *larger = nullptr;
    if (indexOf(rendering) == 0) {
        compressed.emplace(compressedPixels());
        band = QImage(rendering.width, rows, QImage::Format_RGB32);
        band.setDevicePixelRatio(percent / 100.0);
    } else {
        larger = &unpacked(rendering);
    }
    for (int top = 0; top < end; top += rows) {
        const int height = std::min(rows, rendering.height - top);
        if (compressed)
            compressed->read({reinterpret_cast<std::uint32_t *>(band.bits()), static_cast<std::size_t>(rendering.width) * height});
        if (top + height <= first)
            continue;
        const QPoint at(0, top * 100 / percent);
        if (compressed)
            painter.drawImage(at, band, QRect(0, 0, rendering.width, height));
        else
            painter.drawImage(at, *larger, QRect(0, top, rendering.width, height));
    }
}
