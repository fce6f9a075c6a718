/*
 * Decodes a whole QOI picture in one pass, chunk by chunk. A chunk changes or repeats the previous
 * pixel, spells out a new one, or fetches one from a table of 64 seen earlier, so it makes sense
 * only after those ahead of it. Failed checks end in damaged(), which throws.
 */
#include "program/qoi_picture.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>

namespace lotto {

namespace {

constexpr std::size_t headerSize = 14;
constexpr std::array<std::uint8_t, 8> endMarker{0, 0, 0, 0, 0, 0, 0, 1};
constexpr std::uint32_t largestSide = 4096;

struct Rgba {
    std::uint8_t r, g, b, a;
};

std::uint32_t bigEndian(std::span<const std::uint8_t> bytes)
{
    return std::uint32_t{bytes[0]} << 24 | std::uint32_t{bytes[1]} << 16 | std::uint32_t{bytes[2]} << 8 | bytes[3];
}

[[noreturn]] void damaged(const char *why) { throw std::runtime_error(std::string("damaged QOI picture: ") + why); }

} // namespace

QoiPicture decodeQoi(std::span<const std::uint8_t> bytes)
{
    if (bytes.size() < headerSize + endMarker.size() || bytes[0] != 'q' || bytes[1] != 'o' || bytes[2] != 'i' ||
        bytes[3] != 'f')
        damaged("no QOI header");
    const std::uint32_t width = bigEndian(bytes.subspan(4)), height = bigEndian(bytes.subspan(8));
    // Checked before the resize, so a damaged header cannot ask for more than 4096 * 4096 words,
    // 64 MiB.
    if (width == 0 || height == 0 || width > largestSide || height > largestSide)
        damaged("a size out of range");
    QoiPicture picture{static_cast<int>(width), static_cast<int>(height), {}};
    picture.pixels.resize(std::size_t{width} * height);

    const std::size_t chunksEnd = bytes.size() - endMarker.size();
    std::size_t at = headerSize;
    const auto next = [&] {
        if (at >= chunksEnd)
            damaged("its pixels end early");
        return bytes[at++];
    };
    std::array<Rgba, 64> seen{};
    Rgba pixel{0, 0, 0, 255};
    for (auto out = picture.pixels.begin(); out != picture.pixels.end();) {
        const std::uint8_t tag = next();
        std::ptrdiff_t run = 1;
        // Tags 0xfe and 0xff also have both top bits set, so they are tested before the run case,
        // whose highest tag is thus 0xfd: 61 + 1 = 62 pixels.
        if (tag == 0xfe) {
            pixel.r = next();
            pixel.g = next();
            pixel.b = next();
        } else if (tag == 0xff) {
            pixel.r = next();
            pixel.g = next();
            pixel.b = next();
            pixel.a = next();
        } else if ((tag & 0xc0) == 0x00) {
            pixel = seen[tag];
        } else if ((tag & 0xc0) == 0x40) {
            // Differences are stored with 2 added, and the cast wraps modulo 256: red 0 with bits
            // 00 becomes 254.
            pixel.r = static_cast<std::uint8_t>(pixel.r + ((tag >> 4) & 3) - 2);
            pixel.g = static_cast<std::uint8_t>(pixel.g + ((tag >> 2) & 3) - 2);
            pixel.b = static_cast<std::uint8_t>(pixel.b + (tag & 3) - 2);
        } else if ((tag & 0xc0) == 0x80) {
            // Red and blue move along with green: 0xa5 then 0x7a gives green +5, red 5 + 7 - 8 =
            // +4, blue 5 + 10 - 8 = +7.
            const int green = (tag & 0x3f) - 32;
            const std::uint8_t redBlue = next();
            pixel.r = static_cast<std::uint8_t>(pixel.r + green + (redBlue >> 4) - 8);
            pixel.g = static_cast<std::uint8_t>(pixel.g + green);
            pixel.b = static_cast<std::uint8_t>(pixel.b + green + (redBlue & 0x0f) - 8);
        } else {
            run = (tag & 0x3f) + 1;
        }
        // Stored after a run too: one at the very start puts the initial opaque black in slot 255
        // * 11 % 64 = 53.
        seen[(pixel.r * 3 + pixel.g * 5 + pixel.b * 7 + pixel.a * 11) % 64] = pixel;
        if (run > picture.pixels.end() - out)
            damaged("a run beyond its last pixel");
        out = std::fill_n(out, run, 0xff000000u | std::uint32_t{pixel.r} << 16 | std::uint32_t{pixel.g} << 8 | pixel.b);
    }
    // Chunks left over once the picture is full fail here as well as a wrong marker.
    if (at != chunksEnd || !std::equal(endMarker.begin(), endMarker.end(), bytes.begin() + static_cast<std::ptrdiff_t>(at)))
        damaged("no end marker after its pixels");
    return picture;
}

} // namespace lotto
