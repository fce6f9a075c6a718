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

// The face asked for: the table's, but above 96 dpi "MS Sans Serif", a bitmap face drawn for 96
// dpi that Windows can only blow up, becomes "Microsoft Sans Serif", its outline twin.
std::wstring faceFor(const Font &font, int dotsPerInch);

} // namespace lotto
