#include "background_picture.h"

#include "background.h"
#include "background_larger.h"

#include <QByteArray>
#include <QImage>
#include <QResource>

#include <array>

const QImage &backgroundPicture(double devicePixelRatio)
{
    // Each made on first use. Opaque 32-bit pixels: the 100 % ones used where they lie in the
    // resources, so that start-up decodes and copies nothing; the larger ones unpacked once, at
    // the first paint at their scale, and kept for the run. Either kind blits straight into the
    // window's backing store.
    static std::array<QByteArray, backgroundRenderings.size()> unpacked;
    static std::array<QImage, backgroundRenderings.size()> pictures;
    const BackgroundRendering &rendering = backgroundRenderingFor(devicePixelRatio);
    const auto i = static_cast<std::size_t>(&rendering - backgroundRenderings.data());
    if (pictures[i].isNull()) {
        if (i > 0) // the first one is the 100 % rendering
            registerLargerBackgrounds();
        const QResource resource(QStringLiteral(":/lotto/%1.rgb32").arg(QLatin1StringView(rendering.name)));
        const uchar *pixels = resource.data();
        if (resource.compressionAlgorithm() != QResource::NoCompression) {
            unpacked[i] = resource.uncompressedData();
            pixels = reinterpret_cast<const uchar *>(unpacked[i].constData());
        }
        pictures[i] = QImage(pixels, rendering.width, rendering.height, rendering.width * 4, QImage::Format_RGB32);
        pictures[i].setDevicePixelRatio(rendering.percent / 100.0);
    }
    return pictures[i];
}
