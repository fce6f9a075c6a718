/*
 * Turns QOI bytes into opaque 32-bit words in a single forward pass. The constructor checks the
 * header and sets the size; each read then decodes chunks until its buffer is full. Position,
 * current pixel, table of seen pixels and unfinished run carry over between reads, so rows come
 * strictly in order and cannot be revisited. decodeQoi is the same path with one read for the
 * whole picture.
 */
#include "qoi_picture.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace lotto {

namespace {

constexpr std::size_t headerSize = 14;
constexpr std::array<std::uint8_t, 8> endMarker{0, 0, 0, 0, 0, 0, 0, 1};
constexpr std::uint32_t largestSide = 4096;

std::uint32_t bigEndian(std::span<const std::uint8_t> bytes)
{
    return std::uint32_t{bytes[0]} << 24 | std::uint32_t{bytes[1]} << 16 | std::uint32_t{bytes[2]} << 8 | bytes[3];
}

[[noreturn]] void damaged(const char *why) { throw std::runtime_error(std::string("damaged QOI picture: ") + why); }

} // namespace

QoiRows::QoiRows(std::span<const std::uint8_t> bytes) : m_bytes(bytes), m_at(headerSize)
{
    // The length check comes first: it keeps the header accesses in range and the subtraction of
    // the end marker in read() from wrapping below zero.
    if (bytes.size() < headerSize + endMarker.size() || bytes[0] != 'q' || bytes[1] != 'o' || bytes[2] != 'i' ||
        bytes[3] != 'f')
        damaged("no QOI header");
    const std::uint32_t width = bigEndian(bytes.subspan(4)), height = bigEndian(bytes.subspan(8));
    // A zero width would make read() divide by zero, and the upper limit keeps both casts to int
    // and the pixel total small.
    if (width == 0 || height == 0 || width > largestSide || height > largestSide)
        damaged("a size out of range");
    m_width = static_cast<int>(width);
    m_height = static_cast<int>(height);
}

void QoiRows::read(std::span<std::uint32_t> out)
{
    const std::size_t width = static_cast<std::size_t>(m_width);
    const std::size_t total = width * static_cast<std::size_t>(m_height);
    if (out.size() % width != 0 || out.size() > total - m_done)
        throw std::logic_error("QoiRows::read: not whole rows of those left");
    // Chunks stop where the end marker begins, so next() refuses to take marker bytes as pixel
    // data.
    const std::size_t chunksEnd = m_bytes.size() - endMarker.size();
    const auto next = [&] {
        if (m_at >= chunksEnd)
            damaged("its pixels end early");
        return m_bytes[m_at++];
    };
    for (std::size_t i = 0; i < out.size();) {
        if (m_run == 0) {
            const std::uint8_t tag = next();
            m_run = 1;
            Rgba &pixel = m_pixel;
            // The two full-byte tags must be tested before the two-bit ones, since 0xfe and 0xff
            // would otherwise count as runs.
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
                pixel = m_seen[tag];
            } else if ((tag & 0xc0) == 0x40) {
                // Differences wrap modulo 256: red 1 with tag 0x40 gives 1 + 0 - 2 = -1, stored as
                // 255.
                pixel.r = static_cast<std::uint8_t>(pixel.r + ((tag >> 4) & 3) - 2);
                pixel.g = static_cast<std::uint8_t>(pixel.g + ((tag >> 2) & 3) - 2);
                pixel.b = static_cast<std::uint8_t>(pixel.b + (tag & 3) - 2);
            } else if ((tag & 0xc0) == 0x80) {
                // Red and blue are coded relative to green: tag 0xa5 gives green +5, and a second
                // byte 0x9a gives red 5 + 9 - 8 = +6 and blue 5 + 10 - 8 = +7.
                const int green = (tag & 0x3f) - 32;
                const std::uint8_t redBlue = next();
                pixel.r = static_cast<std::uint8_t>(pixel.r + green + (redBlue >> 4) - 8);
                pixel.g = static_cast<std::uint8_t>(pixel.g + green);
                pixel.b = static_cast<std::uint8_t>(pixel.b + green + (redBlue & 0x0f) - 8);
            } else {
                m_run = (tag & 0x3f) + 1;
            }
            // Later index chunks look pixels up by this hash, so it must match the encoder's;
            // opaque black lands at 255 * 11 % 64 = 53.
            m_seen[(pixel.r * 3 + pixel.g * 5 + pixel.b * 7 + pixel.a * 11) % 64] = pixel;
            if (std::size_t{static_cast<unsigned>(m_run)} > total - m_done - i)
                damaged("a run beyond its last pixel");
        }
        // A run may go on into the rows of the next read.
        const std::size_t count = std::min(std::size_t{static_cast<unsigned>(m_run)}, out.size() - i);
        const std::uint32_t word =
            0xff000000u | std::uint32_t{m_pixel.r} << 16 | std::uint32_t{m_pixel.g} << 8 | m_pixel.b;
        std::fill_n(out.begin() + static_cast<std::ptrdiff_t>(i), count, word);
        i += count;
        m_run -= static_cast<int>(count);
    }
    // Counted only once the whole buffer is filled; until then the position within the picture is
    // m_done + i.
    m_done += out.size();
    if (m_done == total &&
        (m_at != chunksEnd || !std::equal(endMarker.begin(), endMarker.end(), m_bytes.begin() + static_cast<std::ptrdiff_t>(m_at))))
        damaged("no end marker after its pixels");
}

QoiPicture decodeQoi(std::span<const std::uint8_t> bytes)
{
    QoiRows rows(bytes);
    QoiPicture picture{rows.width(), rows.height(), {}};
    picture.pixels.resize(static_cast<std::size_t>(rows.width()) * static_cast<std::size_t>(rows.height()));
    rows.read(picture.pixels);
    return picture;
}

} // namespace lotto
