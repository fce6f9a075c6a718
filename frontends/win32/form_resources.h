#pragma once

#include "frontends/win32/accessible_names.h"
#include "frontends/win32/background_picture.h"
#include "frontends/win32/fonts.h"
#include "frontends/win32/gdi_objects.h"
#include "program/window_description.h"

#include <array>
#include <optional>
#include <utility>
#include <vector>

namespace lotto {

// What every form draws with, made when a form first needs it and kept for the run, so that
// loading a window again makes nothing anew: the fonts, the brushes and the pictures; and the
// service that names controls for screen readers. Each drawing accessor throws
// std::runtime_error when GDI cannot make the object or the picture is damaged.
class FormResources {
public:
    HFONT font(const Font &font, int dotsPerInch) { return m_fonts.font(font, dotsPerInch); }
    HBRUSH brush(const Rgb &colour);
    // The rendering of the background a window shows at `dotsPerInch` (backgroundRenderingFor),
    // decoded the first time a window asks for it: a run at 96 dpi never decodes the larger ones.
    const BackgroundPicture &picture(int dotsPerInch);
    bool decoded(const BackgroundRendering &rendering) const
    {
        return m_pictures.at(indexOf(rendering)).has_value();
    }
    AnnotationService &annotations() { return m_annotations; }

private:
    static std::size_t indexOf(const BackgroundRendering &rendering)
    {
        return static_cast<std::size_t>(&rendering - backgroundRenderings.data());
    }

    FontCache m_fonts;
    std::vector<std::pair<Rgb, BrushHandle>> m_brushes;
    std::array<std::optional<BackgroundPicture>, backgroundRenderings.size()> m_pictures; // in their order
    AnnotationService m_annotations;
};

} // namespace lotto
