#pragma once

#include "accessible_names.h"
#include "background_picture.h"
#include "fonts.h"
#include "gdi_objects.h"
#include "window_description.h"

#include <optional>
#include <utility>
#include <vector>

// What every form draws with, made when a form first needs it and kept for the run, so that
// loading a window again makes nothing anew: the fonts, the brushes and the picture; and the
// service that names controls for screen readers. Each drawing accessor throws
// std::runtime_error when GDI cannot make the object.
class FormResources {
public:
    HFONT font(const Font &font, int dotsPerInch) { return m_fonts.font(font, dotsPerInch); }
    HBRUSH brush(const Rgb &colour);
    const BackgroundPicture &picture();
    AnnotationService &annotations() { return m_annotations; }

private:
    FontCache m_fonts;
    std::vector<std::pair<Rgb, BrushHandle>> m_brushes;
    std::optional<BackgroundPicture> m_picture;
    AnnotationService m_annotations;
};
