#pragma once

#include <cstdint>
#include <span>
#include <vector>

// A picture in the QOI format (qoiformat.org), as the build writes the background picture into
// lotto.exe's resources, decoded.
struct QoiPicture {
    int width = 0;
    int height = 0;
    // 0x00RRGGBB a pixel, row after row from the top: in memory blue, green, red and a zero, as a
    // 32-bit Windows bitmap holds them. The alpha is dropped: the picture is opaque.
    std::vector<std::uint32_t> pixels;
};

// Throws std::runtime_error when `bytes` are not one whole QOI picture of at most 4096 x 4096.
QoiPicture decodeQoi(std::span<const std::uint8_t> bytes);
