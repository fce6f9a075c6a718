#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace lotto {

// The background picture as the build compiles it into the program: in the QOI format
// (qoiformat.org), about as small as a PNG and decoded in a single pass with nothing to load.
// Pixels come out as 0xffRRGGBB words, row after row from the top: in memory blue, green, red and
// an opaque alpha, as both Qt's 32-bit RGB images and Windows' 32-bit bitmaps hold them. The
// picture is opaque; any alpha it carries is dropped.
struct QoiPicture {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;
};

// Throws std::runtime_error when `bytes` are not one whole QOI picture of at most 4096 x 4096.
QoiPicture decodeQoi(std::span<const std::uint8_t> bytes);

} // namespace lotto
