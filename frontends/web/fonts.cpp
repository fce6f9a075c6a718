#include "fonts.h"

#include <array>
#include <stdexcept>
#include <string_view>

namespace lotto {

namespace {

struct Shipped {
    std::string_view face;
    const char *family;
};
// Comic Neue for Comic Sans MS; Liberation Sans, renamed Lotto Sans once cut since its licence
// keeps the name Liberation for the unchanged fonts, for MS Sans Serif and Arial.
constexpr std::array<Shipped, 3> shipped{{
    {"Comic Sans MS", "Comic Neue"},
    {"MS Sans Serif", "Lotto Sans"},
    {"Arial", "Lotto Sans"},
}};

} // namespace

const char *shippedFamily(const char *face)
{
    for (const Shipped &one : shipped)
        if (one.face == face)
            return one.family;
    throw std::out_of_range(std::string("no look-alike shipped for ") + face);
}

std::string cssFontFamily(const Font &font)
{
    return std::string("\"") + font.face + "\", \"" + shippedFamily(font.face) + "\"";
}

} // namespace lotto
