#pragma once

#include "frontends/win32/gdi_objects.h"
#include "program/window_description.h"

#include <string>
#include <vector>

namespace lotto {

// The GDI fonts of the windows, made once for each font and DPI and kept for the run.
class FontCache {
public:
    // The font the table asks for at `dotsPerInch`, its size in points turned into pixels through
    // twips. Throws std::runtime_error when GDI cannot make it.
    HFONT font(const Font &font, int dotsPerInch);

private:
    struct Entry {
        Font font;
        int dotsPerInch;
        FontHandle handle;
    };
    std::vector<Entry> m_fonts;
};

// The face asked for: the table's, but above 96 dpi a bitmap face's outline twin (faces.h).
std::wstring faceFor(const Font &font, int dotsPerInch);

} // namespace lotto
