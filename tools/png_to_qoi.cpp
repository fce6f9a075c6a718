// png_to_qoi PICTURE WIDTH HEIGHT OUTPUT: writes the opaque pixels of PICTURE (a PNG) in the
// QOI format (qoiformat.org), which the program decodes itself (program/qoi_picture.h): about as
// small as the PNG, and a single pass over the bytes with nothing to load, where a PNG decoder
// would first load the system's imaging libraries. Fails unless PICTURE is WIDTH x HEIGHT.
#include "tools/png_pixels.h"

#include <cstdio>
#include <cstdlib>
#include <cstddef>
#include <exception>
#include <vector>

// The reference encoder, compiled here and nowhere else. It is C written to be compiled as C++
// too, but not to the warnings the project asks of its own code.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wpedantic"
#pragma GCC diagnostic ignored "-Wold-style-cast"
#pragma GCC diagnostic ignored "-Wsign-conversion"
#pragma GCC diagnostic ignored "-Wconversion"
#define QOI_IMPLEMENTATION
#define QOI_NO_STDIO
#include <qoi.h>
#pragma GCC diagnostic pop

#include <fstream>

int main(int argc, char *argv[])
{
    if (argc != 5) {
        std::fprintf(stderr, "usage: %s PICTURE WIDTH HEIGHT OUTPUT\n", argv[0]);
        return EXIT_FAILURE;
    }
    try {
        RgbaPicture picture = readPng(argv[1]);
        if (picture.width != std::atoi(argv[2]) || picture.height != std::atoi(argv[3])) {
            std::fprintf(stderr, "%s: %s is not a %sx%s picture\n", argv[0], argv[1], argv[2], argv[3]);
            return EXIT_FAILURE;
        }
        // Three channels: the picture is opaque, whatever alpha the PNG carries.
        std::vector<unsigned char> rgb;
        rgb.reserve(picture.rgba.size() / 4 * 3);
        for (std::size_t i = 0; i < picture.rgba.size(); i += 4)
            rgb.insert(rgb.end(), picture.rgba.begin() + static_cast<std::ptrdiff_t>(i),
                       picture.rgba.begin() + static_cast<std::ptrdiff_t>(i + 3));
        const qoi_desc format{static_cast<unsigned>(picture.width), static_cast<unsigned>(picture.height), 3, QOI_SRGB};
        int size = 0;
        void *encoded = qoi_encode(rgb.data(), &format, &size);
        if (encoded == nullptr) {
            std::fprintf(stderr, "%s: cannot encode %s\n", argv[0], argv[1]);
            return EXIT_FAILURE;
        }
        std::ofstream output(argv[4], std::ios::binary);
        output.write(static_cast<const char *>(encoded), size);
        QOI_FREE(encoded);
        if (!output.flush()) {
            std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[4]);
            return EXIT_FAILURE;
        }
    } catch (const std::exception &failure) {
        std::fprintf(stderr, "%s: %s\n", argv[0], failure.what());
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
