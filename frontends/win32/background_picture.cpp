/*
 * Finds a rendering's QOI bytes in the program's resources, decodes them once in the constructor
 * and keeps the pixels beside a header that describes them to GDI. Drawing then only hands both
 * over, however often the window is painted.
 */
#include "frontends/win32/background_picture.h"

#include "frontends/win32/last_error.h"

#include <stdexcept>
#include <string>

namespace lotto {

namespace {

// The bytes of resource `id`, in place (resource_ids.h numbers the renderings).
std::span<const std::uint8_t> resourceBytes(int id, const char *name)
{
    const HMODULE program = GetModuleHandleW(nullptr);
    HRSRC found = FindResourceW(program, MAKEINTRESOURCEW(id), MAKEINTRESOURCEW(10)); // RT_RCDATA
    // A step that fails leaves null for those after it, so one check covers finding, loading and
    // locking.
    HGLOBAL loaded = found ? LoadResource(program, found) : nullptr;
    const void *bytes = loaded ? LockResource(loaded) : nullptr;
    if (!bytes)
        throw std::runtime_error(lastError(std::string("loading the picture ") + name));
    // The bytes lie in the loaded program itself, so nothing has to be freed after decoding.
    return {static_cast<const std::uint8_t *>(bytes), SizeofResource(program, found)};
}

} // namespace

BackgroundPicture::BackgroundPicture(const BackgroundRendering &rendering)
    : m_rendering(rendering), m_picture(decodeQoi(resourceBytes(rendering.percent, rendering.name)))
{
    // The header below and the choice between copying and scaling rest on these sizes.
    if (m_picture.width != rendering.width || m_picture.height != rendering.height)
        throw std::runtime_error(std::string("the picture ") + rendering.name + " is not of its size");
    BITMAPINFOHEADER &header = m_format.bmiHeader;
    header.biSize = sizeof header;
    header.biWidth = m_picture.width;
    header.biHeight = -m_picture.height; // top row first
    header.biPlanes = 1;
    // At four bytes a pixel every row ends on the four-byte boundary GDI asks for, so rows need no
    // padding.
    header.biBitCount = 32;
    header.biCompression = BI_RGB;
}

void BackgroundPicture::draw(HDC dc, int width, int height) const
{
    // HALFTONE averages rather than repeats or drops pixels, and wants the brush origin set again.
    if (width != m_picture.width || height != m_picture.height) {
        SetStretchBltMode(dc, HALFTONE);
        SetBrushOrgEx(dc, 0, 0, nullptr);
    }
    StretchDIBits(dc, 0, 0, width, height, 0, 0, m_picture.width, m_picture.height, m_picture.pixels.data(),
                  &m_format, DIB_RGB_COLORS, SRCCOPY);
}

} // namespace lotto
