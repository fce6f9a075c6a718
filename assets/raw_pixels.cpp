// raw_pixels PICTURE WIDTH HEIGHT OUTPUT: writes the pixels of PICTURE as opaque 32-bit words
// (0xffRRGGBB, native byte order, row after row), so that the program draws them where they lie
// in its resources without decoding. Fails unless PICTURE is WIDTH x HEIGHT.
#include <QFile>
#include <QImage>

#include <cstdio>
#include <cstdlib>

int main(int argc, char *argv[])
{
    if (argc != 5) {
        std::fprintf(stderr, "usage: %s PICTURE WIDTH HEIGHT OUTPUT\n", argv[0]);
        return EXIT_FAILURE;
    }
    const QImage picture = QImage(QString::fromLocal8Bit(argv[1])).convertToFormat(QImage::Format_RGB32);
    const QSize expected(std::atoi(argv[2]), std::atoi(argv[3]));
    if (picture.size() != expected) {
        std::fprintf(stderr, "%s: %s is not a %dx%d picture\n", argv[0], argv[1], expected.width(), expected.height());
        return EXIT_FAILURE;
    }
    QFile output(QString::fromLocal8Bit(argv[4]));
    if (!output.open(QIODevice::WriteOnly)) {
        std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[4]);
        return EXIT_FAILURE;
    }
    for (int y = 0; y < picture.height(); ++y)
        output.write(reinterpret_cast<const char *>(picture.constScanLine(y)), picture.width() * 4);
    return output.flush() ? EXIT_SUCCESS : EXIT_FAILURE;
}
