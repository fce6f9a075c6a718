/*
 * Makes each brush and picture on first request and returns the kept one afterwards; callers
 * borrow them and must not delete a brush.
 */
#include "frontends/win32/form_resources.h"

#include "frontends/win32/last_error.h"
#include "program/background.h"

#include <stdexcept>

namespace lotto {

HBRUSH FormResources::brush(const Rgb &colour)
{
    for (const auto &[made, brush] : m_brushes)
        if (made.red == colour.red && made.green == colour.green && made.blue == colour.blue)
            return brush.get();
    BrushHandle brush(CreateSolidBrush(RGB(colour.red, colour.green, colour.blue)));
    if (!brush)
        throw std::runtime_error(lastError("CreateSolidBrush"));
    // Growth of the vector moves the owners, not the GDI objects, so handles given out earlier
    // stay valid.
    return m_brushes.emplace_back(colour, std::move(brush)).second.get();
}

const BackgroundPicture &FormResources::picture(int dotsPerInch)
{
    // The double keeps the fraction: 120 dpi gives 1.25, where integer division would give 1.
    const BackgroundRendering &rendering = backgroundRenderingFor(dotsPerInch / double{USER_DEFAULT_SCREEN_DPI});
    std::optional<BackgroundPicture> &picture = m_pictures.at(indexOf(rendering));
    if (!picture)
        picture.emplace(rendering);
    return *picture;
}

} // namespace lotto
