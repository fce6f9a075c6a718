// Writes a part of the site from the windows' tables, on standard output; run with Node.js.
//   site_writer style                       the forms' CSS (markup.h)
//   site_writer touch-style                 the forms' CSS on small touch screens held upright
//   site_writer sideways-style              the forms' CSS on touch screens held sideways
//   site_writer markup                      the main window's markup as index.html holds it
//   site_writer plain-markup                the same with its buttons enabled, as the
//                                           benchmarks' bare page holds it
//   site_writer caption                     the main window's caption, the page's title
//   site_writer theme-colour                the main window's background colour, #rrggbb
//   site_writer form-width                  the main window's width in CSS pixels
//   site_writer glyphs FAMILY WEIGHT SLANT  every text the windows show in one shipped face
//                                          (fonts.h; WEIGHT bold or regular, SLANT italic or
//                                          upright), for the cut of that face
#include "frontends/web/fonts.h"
#include "frontends/web/markup.h"
#include "program/help_window_layout.h"
#include "program/main_window_layout.h"
#include "program/twips.h"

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

// The caption goes into the page's markup and its manifest as it is: nothing in it that either
// would have to escape.
bool plain(std::string_view text) { return text.find_first_of("<>&\"'\\") == std::string_view::npos; }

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
    } else if (part == "plain-markup" && argc == 2) {
        std::puts(lotto::formMarkup(lotto::mainWindowDescription).c_str());
    } else if (part == "caption" && argc == 2 && plain(lotto::mainWindowDescription.caption)) {
        std::puts(lotto::mainWindowDescription.caption);
    } else if (part == "theme-colour" && argc == 2) {
        const lotto::Rgb &colour = lotto::mainWindowDescription.background;
        std::printf("#%02x%02x%02x\n", colour.red, colour.green, colour.blue);
    } else if (part == "form-width" && argc == 2) {
        std::printf("%d\n", lotto::twipsToPixels(lotto::mainWindowDescription.clientWidth));
    } else if (part == "glyphs" && argc == 5) {
        const bool bold = std::strcmp(argv[3], "bold") == 0;
        const bool italic = std::strcmp(argv[4], "italic") == 0;
        printGlyphs(lotto::mainWindowDescription, argv[2], bold, italic);
        printGlyphs(lotto::helpWindowDescription, argv[2], bold, italic);
    } else {
        std::fputs("usage: site_writer style | touch-style | sideways-style | markup | plain-markup | caption\n"
                   "       site_writer theme-colour | form-width\n"
                   "       site_writer glyphs FAMILY bold|regular italic|upright\n"
                   "(a caption that HTML or JSON would escape is refused)\n",
                   stderr);
        return 2;
    }
    return 0;
}
