#pragma once

// Where each control of the main window lies at 96 dpi, in pixels of its client area: the
// layout's twips at 15 to a pixel, written out by hand. The layout tests of both front ends
// check these, scaled to their DPI; the shell tests click and photograph by them
// (lotto_windows.sh reads the rows as they stand, so keep one to a line).

#include <array>
#include <stdexcept>
#include <string>
#include <string_view>

namespace lotto {

struct PixelPlace {
    const char *name;
    int left, top, width, height;
};

inline constexpr std::array mainWindowPixels = {
    //         name        left  top width height
    PixelPlace{"Label1",     48,  24,  297,  41},
    PixelPlace{"Text1",      56,  88,   41,  33},
    PixelPlace{"Text2",     120,  88,   41,  33},
    PixelPlace{"Text3",     184,  88,   41,  33},
    PixelPlace{"Text4",     248,  88,   41,  33},
    PixelPlace{"Text5",     312,  88,   41,  33},
    PixelPlace{"Text6",     376,  88,   41,  33},
    PixelPlace{"Cmd1",       48, 152,   57,  33},
    PixelPlace{"Cmd2",      112, 152,   57,  33},
    PixelPlace{"Cmd3",      176, 152,   57,  33},
    PixelPlace{"Cmd4",      240, 152,   57,  33},
    PixelPlace{"Cmd5",      304, 152,   57,  33},
    PixelPlace{"Cmd6",      368, 152,   57,  33},
    PixelPlace{"Clearall",   48, 248,   81,  33},
    PixelPlace{"Drawall",   144, 248,   81,  33},
    PixelPlace{"HELP",      240, 248,   81,  33},
    PixelPlace{"End",        48, 320,   81,  33},
    PixelPlace{"Label2",     40, 480,  385,  17},
};

// The place of control `name`; throws std::out_of_range for a name the table does not have.
inline const PixelPlace &mainWindowPlace(std::string_view name)
{
    for (const PixelPlace &place : mainWindowPixels)
        if (name == place.name)
            return place;
    throw std::out_of_range("no control " + std::string(name) + " in the main window");
}

} // namespace lotto
