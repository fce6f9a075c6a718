#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace lotto {

// The background picture as the build compiles it into the program: in the QOI format
// (qoiformat.org), about as small as a PNG and decoded in a single pass with nothing to load.
// Pixels come out as 0xffRRGGBB words, row after row from the top: in memory blue, green, red and
// an opaque alpha, as both Qt's 32-bit RGB images and Windows' 32-bit bitmaps hold them. The
// picture is opaque; any alpha it carries is dropped.

// Reads a QOI picture row by row, so that a window can draw the rows it needs through a buffer
// of a few rows instead of holding the whole picture decoded. Throws std::runtime_error when the
// bytes are damaged: on construction for the header, while reading for the rest.
class QoiRows {
public:
    // `bytes` stay where they are, unchanged, for as long as rows are read. Refuses pictures
    // larger than 4096 x 4096.
    explicit QoiRows(std::span<const std::uint8_t> bytes);

    int width() const { return m_width; }
    int height() const { return m_height; }

    // The next out.size() / width() rows into `out`, which holds whole rows and no more than are
    // left. Reading the last row also checks that the picture ends there.
    void read(std::span<std::uint32_t> out);

private:
    struct Rgba {
        std::uint8_t r, g, b, a;
    };

    std::span<const std::uint8_t> m_bytes;
    int m_width = 0;
    int m_height = 0;
    std::size_t m_at;       // the next chunk's first byte
    std::size_t m_done = 0; // pixels read
    std::array<Rgba, 64> m_seen{};
    Rgba m_pixel{0, 0, 0, 255};
    int m_run = 0; // pixels of the last chunk not yet written
};

// A whole picture, decoded at once.
struct QoiPicture {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;
};

// Throws std::runtime_error when `bytes` are not one whole QOI picture of at most 4096 x 4096.
QoiPicture decodeQoi(std::span<const std::uint8_t> bytes);

} // namespace lotto
