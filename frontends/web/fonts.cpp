#include "frontends/web/fonts.h"

#include "program/faces.h"

#include <stdexcept>
#include <string_view>

namespace lotto {

const char *shippedFamily(const char *face)
{
    const char *lookAlike = lookAlikeOf(face);
    if (!lookAlike)
        throw std::out_of_range(std::string("no look-alike shipped for ") + face);
    // The cut of Liberation Sans is renamed: its licence keeps the name Liberation for the
    // unchanged fonts.
    return std::string_view(lookAlike) == "Liberation Sans" ? "Lotto Sans" : lookAlike;
}

std::string cssFontFamily(const Font &font)
{
    return std::string("\"") + font.face + "\", \"" + shippedFamily(font.face) + "\"";
}

} // namespace lotto
