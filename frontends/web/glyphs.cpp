// Prints every text the windows show in one face, so that the site's cut of that face holds their
// characters and no more: glyphs FAMILY bold|regular italic|upright, FAMILY a shipped family
// (fonts.h). Run with Node.js while the site is built.
#include "fonts.h"
#include "help_window_layout.h"
#include "main_window_layout.h"

#include <cstdio>
#include <cstring>

namespace {

void printTexts(const lotto::WindowDescription &description, const char *family, bool bold, bool italic)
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
    if (argc != 4) {
        std::fputs("usage: glyphs FAMILY bold|regular italic|upright\n", stderr);
        return 2;
    }
    const bool bold = std::strcmp(argv[2], "bold") == 0;
    const bool italic = std::strcmp(argv[3], "italic") == 0;
    printTexts(lotto::lottoOrvelDescription, argv[1], bold, italic);
    printTexts(lotto::help1Description, argv[1], bold, italic);
    return 0;
}
