#include "background_picture.h"

#include <QImage>

const QImage &backgroundPicture()
{
    // Opaque 32-bit pixels blit straight into the window's backing store.
    static const QImage picture =
        QImage(QStringLiteral(":/lotto/background.png")).convertToFormat(QImage::Format_RGB32);
    return picture;
}
