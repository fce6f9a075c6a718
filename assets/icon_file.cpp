// icon_file OUTPUT PNG...: writes a Windows icon file holding each PNG as one of its sizes, for
// lotto.exe's resources. The sizes a window's frame and Explorer's lists take at up to 200 %
// (16 to 64 pixels) become 32-bit bitmaps with an AND mask, which Windows draws without loading
// its PNG decoder; larger ones stay PNG, which keeps them small.
#include "png_pixels.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr int largestBitmap = 64;

void put16(Bytes &out, unsigned value)
{
    out.push_back(static_cast<std::uint8_t>(value));
    out.push_back(static_cast<std::uint8_t>(value >> 8));
}

void put32(Bytes &out, std::uint32_t value)
{
    put16(out, value & 0xffff);
    put16(out, value >> 16);
}

Bytes fileBytes(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read " + path);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

// A BITMAPINFOHEADER of twice the height (colour rows, then mask rows), the pixels as BGRA from
// the bottom row up, then the mask: a set bit where the pixel is wholly transparent.
Bytes bitmapImage(const RgbaPicture &picture)
{
    const auto width = static_cast<std::uint32_t>(picture.width);
    const auto height = static_cast<std::uint32_t>(picture.height);
    const std::uint32_t maskStride = (width + 31) / 32 * 4;
    Bytes out;
    put32(out, 40);
    put32(out, width);
    put32(out, height * 2);
    put16(out, 1);  // planes
    put16(out, 32); // bits per pixel
    put32(out, 0);  // BI_RGB
    put32(out, width * height * 4 + maskStride * height);
    for (int unused = 0; unused < 4; ++unused)
        put32(out, 0);
    for (std::uint32_t row = height; row-- > 0;) {
        for (std::uint32_t x = 0; x < width; ++x) {
            const std::uint8_t *p = &picture.rgba[(row * width + x) * 4];
            out.insert(out.end(), {p[2], p[1], p[0], p[3]});
        }
    }
    for (std::uint32_t row = height; row-- > 0;) {
        Bytes mask(maskStride, 0);
        for (std::uint32_t x = 0; x < width; ++x)
            if (picture.rgba[(row * width + x) * 4 + 3] == 0)
                mask[x / 8] |= static_cast<std::uint8_t>(0x80 >> (x % 8));
        out.insert(out.end(), mask.begin(), mask.end());
    }
    return out;
}

Bytes iconFile(const std::vector<std::string> &pngs)
{
    std::vector<RgbaPicture> pictures;
    std::vector<Bytes> images;
    for (const std::string &png : pngs) {
        RgbaPicture picture = readPng(png);
        if (picture.width != picture.height || picture.width > 256)
            throw std::runtime_error(png + " is not a square of at most 256 pixels");
        images.push_back(picture.width > largestBitmap ? fileBytes(png) : bitmapImage(picture));
        pictures.push_back(std::move(picture));
    }
    Bytes out;
    put16(out, 0); // reserved
    put16(out, 1); // an icon, not a cursor
    put16(out, static_cast<unsigned>(images.size()));
    auto offset = static_cast<std::uint32_t>(6 + 16 * images.size());
    for (std::size_t i = 0; i < images.size(); ++i) {
        const auto size = static_cast<std::uint8_t>(pictures[i].width); // 256 is written as 0
        out.insert(out.end(), {size, size, 0, 0});                         // no palette, reserved
        put16(out, 1);                                                      // planes
        put16(out, 32);                                                     // bits per pixel
        put32(out, static_cast<std::uint32_t>(images[i].size()));
        put32(out, offset);
        offset += static_cast<std::uint32_t>(images[i].size());
    }
    for (const Bytes &image : images)
        out.insert(out.end(), image.begin(), image.end());
    return out;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s OUTPUT PNG...\n", argv[0]);
        return EXIT_FAILURE;
    }
    try {
        const Bytes bytes = iconFile(std::vector<std::string>(argv + 2, argv + argc));
        std::ofstream output(argv[1], std::ios::binary);
        output.write(reinterpret_cast<const char *>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        if (!output.flush())
            throw std::runtime_error(std::string("cannot write ") + argv[1]);
    } catch (const std::exception &failure) {
        std::fprintf(stderr, "%s: %s\n", argv[0], failure.what());
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
