// picture_file PICTURE WIDTH HEIGHT OUTPUT: writes the opaque pixels of PICTURE (a PNG) in the
// QOI format (qoiformat.org), which the program decodes itself (windows/qoi_picture.h): about as
// small as the PNG, and a single pass over the bytes with nothing to load, where a PNG decoder
// would first load the system's imaging libraries. Fails unless PICTURE is WIDTH x HEIGHT.
#include "png_pixels.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <fstream>
#include <vector>

namespace {

struct Rgba {
    std::uint8_t r, g, b, a;
    bool operator==(const Rgba &) const = default;
};

constexpr std::size_t slotOf(const Rgba &p) { return (p.r * 3 + p.g * 5 + p.b * 7 + p.a * 11) % 64; }

void putBigEndian(std::vector<std::uint8_t> &out, std::uint32_t value)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<std::uint8_t>(value >> shift));
}

std::vector<std::uint8_t> encode(const RgbaPicture &picture)
{
    std::vector<std::uint8_t> out{'q', 'o', 'i', 'f'};
    putBigEndian(out, static_cast<std::uint32_t>(picture.width));
    putBigEndian(out, static_cast<std::uint32_t>(picture.height));
    out.push_back(3); // channels: RGB
    out.push_back(0); // sRGB with linear alpha

    // Both as QOI starts them: no colour seen yet (all zero, alpha too), and an opaque black before
    // the first pixel.
    std::array<Rgba, 64> seen{};
    Rgba previous{0, 0, 0, 255};
    int run = 0;
    const std::size_t pixels = picture.rgba.size() / 4;
    for (std::size_t i = 0; i < pixels; ++i) {
        const Rgba pixel{picture.rgba[i * 4], picture.rgba[i * 4 + 1], picture.rgba[i * 4 + 2], 255};
        if (pixel == previous) {
            if (++run == 62 || i + 1 == pixels) {
                out.push_back(static_cast<std::uint8_t>(0xc0 | (run - 1)));
                run = 0;
            }
            continue;
        }
        if (run > 0) {
            out.push_back(static_cast<std::uint8_t>(0xc0 | (run - 1)));
            run = 0;
        }
        const std::size_t slot = slotOf(pixel);
        if (seen[slot] == pixel) {
            out.push_back(static_cast<std::uint8_t>(slot));
        } else {
            seen[slot] = pixel;
            const int dr = static_cast<std::int8_t>(pixel.r - previous.r);
            const int dg = static_cast<std::int8_t>(pixel.g - previous.g);
            const int db = static_cast<std::int8_t>(pixel.b - previous.b);
            const int drg = dr - dg, dbg = db - dg;
            if (dr >= -2 && dr <= 1 && dg >= -2 && dg <= 1 && db >= -2 && db <= 1) {
                out.push_back(static_cast<std::uint8_t>(0x40 | (dr + 2) << 4 | (dg + 2) << 2 | (db + 2)));
            } else if (dg >= -32 && dg <= 31 && drg >= -8 && drg <= 7 && dbg >= -8 && dbg <= 7) {
                out.push_back(static_cast<std::uint8_t>(0x80 | (dg + 32)));
                out.push_back(static_cast<std::uint8_t>((drg + 8) << 4 | (dbg + 8)));
            } else {
                out.insert(out.end(), {0xfe, pixel.r, pixel.g, pixel.b});
            }
        }
        previous = pixel;
    }
    out.insert(out.end(), {0, 0, 0, 0, 0, 0, 0, 1});
    return out;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 5) {
        std::fprintf(stderr, "usage: %s PICTURE WIDTH HEIGHT OUTPUT\n", argv[0]);
        return EXIT_FAILURE;
    }
    try {
        const RgbaPicture picture = readPng(argv[1]);
        if (picture.width != std::atoi(argv[2]) || picture.height != std::atoi(argv[3])) {
            std::fprintf(stderr, "%s: %s is not a %sx%s picture\n", argv[0], argv[1], argv[2], argv[3]);
            return EXIT_FAILURE;
        }
        const std::vector<std::uint8_t> bytes = encode(picture);
        std::ofstream output(argv[4], std::ios::binary);
        output.write(reinterpret_cast<const char *>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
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
