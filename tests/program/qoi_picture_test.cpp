// The decoder of the picture format the build compiles into the program: each of QOI's six kinds
// of chunk, and pictures it must refuse.
#include "program/qoi_picture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <stdexcept>
#include <vector>

using namespace lotto;

namespace {

using Bytes = std::vector<std::uint8_t>;

// A header, the chunks, then the end marker: seven zeros and a one.
Bytes qoi(std::uint8_t width, std::uint8_t height, const Bytes &chunks)
{
    const std::uint8_t header[] = {'q', 'o', 'i', 'f', 0, 0, 0, width, 0, 0, 0, height, 3, 0};
    Bytes bytes(std::size(header) + chunks.size() + 8, 0);
    std::copy(std::begin(header), std::end(header), bytes.begin());
    std::copy(chunks.begin(), chunks.end(), bytes.begin() + std::ssize(header));
    bytes[bytes.size() - 1] = 1;
    return bytes;
}

TEST(QoiPicture, DecodesEveryKindOfChunk)
{
    const Bytes chunks = {
        0xfe, 0x10, 0x20, 0x30,       // RGB: 10 20 30
        0x40 | 3 << 4 | 1 << 2 | 2,   // DIFF: red +1, green -1, blue 0: 11 1f 30
        0x80 | (32 + 5), (8 + 2) << 4 | (8 - 3), // LUMA: green +5, red +7, blue +2: 18 24 32
        0xc0 | 1,                     // RUN of 2, on into the second row
        0xff, 0xa0, 0xb0, 0xc0, 0x80, // RGBA: a0 b0 c0, half transparent (its alpha is dropped)
        (0x10 * 3 + 0x20 * 5 + 0x30 * 7 + 255 * 11) % 64, // INDEX: the first colour again
        0xc0 | 0,                     // RUN of 1
    };
    const QoiPicture picture = decodeQoi(qoi(4, 2, chunks));
    EXPECT_EQ(picture.width, 4);
    EXPECT_EQ(picture.height, 2);
    const std::vector<std::uint32_t> expected{0xff102030, 0xff111f30, 0xff182432, 0xff182432,
                                              0xff182432, 0xffa0b0c0, 0xff102030, 0xff102030};
    EXPECT_EQ(picture.pixels, expected);
}

TEST(QoiPicture, RefusesWhatIsNotOneWholePicture)
{
    const Bytes whole = qoi(1, 1, {0xfe, 1, 2, 3});
    ASSERT_NO_THROW(decodeQoi(whole));
    Bytes wrongMagic = whole;
    wrongMagic[0] = 'Q';
    Bytes noMarker = whole;
    noMarker[noMarker.size() - 1] = 0;
    const std::vector<Bytes> damaged = {
        {},
        wrongMagic,
        qoi(0, 1, {}),
        qoi(1, 1, {0xfe, 1, 2}),          // ends inside a chunk
        qoi(1, 2, {0xfe, 1, 2, 3}),       // ends after the first of two pixels
        qoi(1, 1, {0xc0 | 1}),            // a run of two in a picture of one pixel
        qoi(1, 1, {0xfe, 1, 2, 3, 0x00}), // a chunk beyond the last pixel
        noMarker,
    };
    for (std::size_t i = 0; i < damaged.size(); ++i)
        EXPECT_THROW(decodeQoi(damaged[i]), std::runtime_error) << "case " << i;
}

} // namespace
