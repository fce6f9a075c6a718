// Prints a part of the site that the build writes from the windows' tables; run with Node.js.
//   site_parts style                       the forms' CSS (markup.h)
//   site_parts touch-style                 the forms' CSS on small touch screens held upright
//   site_parts sideways-style              the forms' CSS on touch screens held sideways
//   site_parts markup                      the main window's markup as index.html holds it
//   site_parts glyphs FAMILY WEIGHT SLANT  every text the windows show in one shipped face
//                                          (fonts.h; WEIGHT bold or regular, SLANT italic or
//                                          upright), for the cut of that face
#include "frontends/web/fonts.h"
#include "frontends/web/markup.h"
#include "program/help_window_layout.h"
#include "program/main_window_layout.h"

#include <cstdio>
#include <cstring>
#include <string_view>

namespace {

void printGlyphs(const lotto::WindowDescription &description, const char *family, bool bold, bool italic)
{
    for (const lotto::Control &control : description.controls) {
        const lotto::Font &font = control.font ? *control.font : description.font;
        if (std::strcmp(lotto::shippedFamily(font.face), family) != 0 || font.bold != bold || font.italic != italic)
            continue;
        // A number box shows what the draws write into it: digits, or one space.
        std::puts(control.kind == lotto::Kind::NumberBox ? "0123456789 " : control.caption);
    }
}

} // namespace

int main(int argc, char *argv[])
{
    const std::string_view part = argc > 1 ? argv[1] : "";
    if (part == "style" && argc == 2) {
        std::fputs((lotto::formStyle(lotto::mainWindowDescription) + lotto::formStyle(lotto::helpWindowDescription)).c_str(),
                   stdout);
    } else if (part == "touch-style" && argc == 2) {
        std::fputs((lotto::touchStyle(lotto::mainWindowDescription, lotto::mainWindowTouchLayout) +
                    lotto::touchStyle(lotto::helpWindowDescription, lotto::helpWindowTouchLayout))
                       .c_str(),
                   stdout);
    } else if (part == "sideways-style" && argc == 2) {
        std::fputs((lotto::touchStyle(lotto::mainWindowDescription, lotto::mainWindowSidewaysLayout) +
                    lotto::touchStyle(lotto::helpWindowDescription, lotto::helpWindowSidewaysLayout))
                       .c_str(),
                   stdout);
    } else if (part == "markup" && argc == 2) {
        std::puts(lotto::prerenderedFormMarkup(lotto::mainWindowDescription).c_str());
    } else if (part == "glyphs" && argc == 5) {
        const bool bold = std::strcmp(argv[3], "bold") == 0;
        const bool italic = std::strcmp(argv[4], "italic") == 0;
        printGlyphs(lotto::mainWindowDescription, argv[2], bold, italic);
        printGlyphs(lotto::helpWindowDescription, argv[2], bold, italic);
    } else {
        std::fputs("usage: site_parts style | touch-style | sideways-style | markup\n"
                   "       site_parts glyphs FAMILY bold|regular italic|upright\n",
                   stderr);
        return 2;
    }
    return 0;
}
