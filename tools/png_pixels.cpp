/*
 * Reads a PNG through libpng's simplified API: the first call fills in the size, the second
 * converts the pixels to RGBA.
 */
#include "tools/png_pixels.h"

#include <png.h>

#include <stdexcept>

RgbaPicture readPng(const std::string &path)
{
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str()))
        throw std::runtime_error(path + ": " + image.message);
    image.format = PNG_FORMAT_RGBA;
    // PNG_IMAGE_SIZE depends on the format set above: a 2 x 3 picture takes 24 bytes.
    RgbaPicture picture{static_cast<int>(image.width), static_cast<int>(image.height),
                        std::vector<std::uint8_t>(PNG_IMAGE_SIZE(image))};
    if (!png_image_finish_read(&image, nullptr, picture.rgba.data(), 0, nullptr)) {
        const std::string message = image.message;
        png_image_free(&image);
        throw std::runtime_error(path + ": " + message);
    }
    return picture;
}
