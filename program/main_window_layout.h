#pragma once

#include "program/faces.h"
#include "program/window_description.h"

#include <array>

namespace lotto {

// LottoOrvel: six number boxes 960 twips apart, a draw button centred under each, the command
// buttons 1440 twips apart with "END Lotto" alone below "CLEAR ALL".
inline constexpr Rgb orange{255, 128, 0};
inline constexpr Rgb yellow{255, 255, 0};
inline constexpr Rgb pink{255, 192, 192};

inline constexpr std::array mainWindowControls = {
    //      name        kind              left   top  width height caption                  font                 colour  focus
    Control{"Label1",   Kind::Label,       720,  360, 4455,  615, "LOTTO PROGRAM - V 2.0", comicSansBold14,     yellow, 13},
    Control{"Text1",    Kind::NumberBox,   840, 1320,  615,  495, "",                      sansSerif,           pink,    0, "Number 1"},
    Control{"Text2",    Kind::NumberBox,  1800, 1320,  615,  495, "",                      sansSerif,           pink,    2, "Number 2"},
    Control{"Text3",    Kind::NumberBox,  2760, 1320,  615,  495, "",                      sansSerif,           pink,    3, "Number 3"},
    Control{"Text4",    Kind::NumberBox,  3720, 1320,  615,  495, "",                      sansSerif,           pink,    4, "Number 4"},
    Control{"Text5",    Kind::NumberBox,  4680, 1320,  615,  495, "",                      sansSerif,           pink,    5, "Number 5"},
    Control{"Text6",    Kind::NumberBox,  5640, 1320,  615,  495, "",                      sansSerif,           pink,    6, "Number 6"},
    Control{"Cmd1",     Kind::PushButton,  720, 2280,  855,  495, "Draw 1",                sansSerifBoldItalic, {},      1},
    Control{"Cmd2",     Kind::PushButton, 1680, 2280,  855,  495, "Draw 2",                sansSerifBoldItalic, {},      7},
    Control{"Cmd3",     Kind::PushButton, 2640, 2280,  855,  495, "Draw 3",                sansSerifBoldItalic, {},      8},
    Control{"Cmd4",     Kind::PushButton, 3600, 2280,  855,  495, "Draw 4",                sansSerifBoldItalic, {},      9},
    Control{"Cmd5",     Kind::PushButton, 4560, 2280,  855,  495, "Draw 5",                sansSerifBoldItalic, {},     10},
    Control{"Cmd6",     Kind::PushButton, 5520, 2280,  855,  495, "Draw 6",                sansSerifBoldItalic, {},     11},
    Control{"Clearall", Kind::PushButton,  720, 3720, 1215,  495, "CLEAR ALL",             sansSerifBold,       {},     12},
    Control{"Drawall",  Kind::PushButton, 2160, 3720, 1215,  495, "Draw ALL",              sansSerifBold,       {},     14},
    Control{"HELP",     Kind::PushButton, 3600, 3720, 1215,  495, "Help/About",            sansSerifBold,       {},     17},
    Control{"End",      Kind::PushButton,  720, 4800, 1215,  495, "END Lotto",             sansSerifBold,       {},     15},
    Control{"Label2",   Kind::Label,       600, 7200, 5775,  255, "Lotto 2.0 - (c) 2003 Quillfeather Softworks - free to share", arial, {}, 16},
};

inline constexpr WindowDescription mainWindowDescription{
    "LottoOrvel", "Lotto 2.0", 7380, 7515, orange, comicSansBold16, mainWindowControls,
};

// LottoOrvel on a small touch screen held upright, for a thumb, from the narrowest phone up: the
// boxes three to a row, each draw button under its box, "Draw ALL" across the window, then the
// other commands two to a row.
inline constexpr std::array mainWindowTouchPlaces = {
    //         name        left   top  width height points
    TouchPlace{"Label1",    180,  180, 4440,  660, 15.75},
    TouchPlace{"Text1",     180,  990, 1380,  840, 21},
    TouchPlace{"Text2",    1710,  990, 1380,  840, 21},
    TouchPlace{"Text3",    3240,  990, 1380,  840, 21},
    TouchPlace{"Text4",     180, 2850, 1380,  840, 21},
    TouchPlace{"Text5",    1710, 2850, 1380,  840, 21},
    TouchPlace{"Text6",    3240, 2850, 1380,  840, 21},
    TouchPlace{"Cmd1",      180, 1920, 1380,  720, 12},
    TouchPlace{"Cmd2",     1710, 1920, 1380,  720, 12},
    TouchPlace{"Cmd3",     3240, 1920, 1380,  720, 12},
    TouchPlace{"Cmd4",      180, 3780, 1380,  720, 12},
    TouchPlace{"Cmd5",     1710, 3780, 1380,  720, 12},
    TouchPlace{"Cmd6",     3240, 3780, 1380,  720, 12},
    TouchPlace{"Clearall",  180, 5700, 2145,  720, 12},
    TouchPlace{"Drawall",   180, 4740, 4440,  780, 13.5},
    TouchPlace{"HELP",     2475, 5700, 2145,  720, 12},
    TouchPlace{"End",       180, 6570, 2145,  720, 12},
    TouchPlace{"Label2",    180, 7470, 4440,  540, 10.5},
};

inline constexpr TouchLayout mainWindowTouchLayout{4800, 8190, mainWindowTouchPlaces};
static_assert(placesEveryControl(mainWindowTouchLayout, mainWindowDescription));

// LottoOrvel on a touch screen held sideways, as on a desktop: the six boxes in a row, each draw
// button under its box, the four commands in a row, the credit on one line.
inline constexpr std::array mainWindowSidewaysPlaces = {
    //         name        left   top  width height points
    TouchPlace{"Label1",    120,  120, 8160,  600, 15.75},
    TouchPlace{"Text1",     120,  900, 1260,  840, 21},
    TouchPlace{"Text2",    1500,  900, 1260,  840, 21},
    TouchPlace{"Text3",    2880,  900, 1260,  840, 21},
    TouchPlace{"Text4",    4260,  900, 1260,  840, 21},
    TouchPlace{"Text5",    5640,  900, 1260,  840, 21},
    TouchPlace{"Text6",    7020,  900, 1260,  840, 21},
    TouchPlace{"Cmd1",      120, 1860, 1260,  660, 12},
    TouchPlace{"Cmd2",     1500, 1860, 1260,  660, 12},
    TouchPlace{"Cmd3",     2880, 1860, 1260,  660, 12},
    TouchPlace{"Cmd4",     4260, 1860, 1260,  660, 12},
    TouchPlace{"Cmd5",     5640, 1860, 1260,  660, 12},
    TouchPlace{"Cmd6",     7020, 1860, 1260,  660, 12},
    TouchPlace{"Clearall",  120, 2760, 1950,  720, 12},
    TouchPlace{"Drawall",  2190, 2760, 1950,  720, 12},
    TouchPlace{"HELP",     4260, 2760, 1950,  720, 12},
    TouchPlace{"End",      6330, 2760, 1950,  720, 12},
    TouchPlace{"Label2",    120, 3720, 8160,  360, 10.5},
};

inline constexpr TouchLayout mainWindowSidewaysLayout{8400, 4200, mainWindowSidewaysPlaces};
static_assert(placesEveryControl(mainWindowSidewaysLayout, mainWindowDescription));

} // namespace lotto
