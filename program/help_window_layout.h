#pragma once

#include "program/faces.h"
#include "program/main_window_layout.h"
#include "program/window_description.h"

#include <array>

namespace lotto {

// Help1: the help text above the "Main" button. Every line of the text ends in CR LF; the three
// paragraphs are single long lines that the box wraps.
inline constexpr const char *helpText =
    "This is program is very easy to use I recommend you to use the button DRAW ALL all the time, "
    "only use the individual buttons (DRAW 1 - 6) in case of repetitions, I wish you best of luck "
    "playing with this program; I had a great time putting it together.\r\n"
    "\r\n"
    "This program is given to you FREE, yes FREE, use it to play Lotto Games with numbers from 1 to 53, "
    "visualize yourself winning what you are looking for, feel the joy, we all came to this world to "
    "live a happy and prosperous life.\r\n"
    "\r\n"
    "After you receive your prize if you heart tells you that you should share your joy with your "
    "humble servant feel free to mail your contribution to: (please no more than 10% of your prize)\r\n"
    "\r\n"
    "Quillfeather Softworks\r\n"
    "12 Larkspur Row\r\n"
    "Millbrook Falls, OR 97999\r\n"
    "Email: quillfeather@example.com\r\n"
    "\r\n"
    "07/06/03\r\n";

// The toolkit's default font, which the help box uses: small enough for the whole text to show.
inline constexpr Font defaultFont = sansSerif;

inline constexpr std::array helpWindowControls = {
    //      name    kind              left  top  width height caption   font           colour focus
    Control{"Text1", Kind::TextBox,    600,  360, 6495, 3855, helpText, {},            {},    0, "Help text"},
    Control{"Back",  Kind::PushButton, 600, 4560, 1215,  495, "Main",   sansSerifBold, {},    1},
};

inline constexpr WindowDescription helpWindowDescription{
    "Help1", "LottoOrvel - HELP", 7365, 7110, orange, defaultFont, helpWindowControls,
};

// Help1 on a small touch screen held upright: the text, larger, scrolls in its box above "Main".
inline constexpr std::array helpWindowTouchPlaces = {
    //         name    left  top  width height points
    TouchPlace{"Text1", 180,  180, 4440, 7170, 12},
    TouchPlace{"Back",  180, 7500, 2145,  720, 12},
};

inline constexpr TouchLayout helpWindowTouchLayout{4800, 8400, helpWindowTouchPlaces};
static_assert(placesEveryControl(helpWindowTouchLayout, helpWindowDescription));

// Help1 on a touch screen held sideways: the text scrolls in its box, with "Main" beside it, at
// its foot.
inline constexpr std::array helpWindowSidewaysPlaces = {
    //         name    left  top  width height points
    TouchPlace{"Text1", 120,  120, 6360, 3960, 12},
    TouchPlace{"Back", 6720, 3360, 1560,  720, 12},
};

inline constexpr TouchLayout helpWindowSidewaysLayout{8400, 4200, helpWindowSidewaysPlaces};
static_assert(placesEveryControl(helpWindowSidewaysLayout, helpWindowDescription));

} // namespace lotto
