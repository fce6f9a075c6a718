#include "background_picture.h"

#include <QImage>
#include <QResource>

const QImage &backgroundPicture()
{
    // Opaque 32-bit pixels, used where they lie in the resources: nothing is decoded or copied,
    // and they blit straight into the window's backing store.
    static const QResource pixels(QStringLiteral(":/lotto/background.rgb32"));
    static const QImage picture(pixels.data(), LOTTO_PICTURE_WIDTH, LOTTO_PICTURE_HEIGHT,
                                LOTTO_PICTURE_WIDTH * 4, QImage::Format_RGB32);
    return picture;
}
