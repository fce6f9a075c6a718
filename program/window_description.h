#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

namespace lotto {

// A window written down as fixed data: built by one loop, never computed.

struct Rgb {
    int red, green, blue;
};

struct Font {
    const char *face;
    double points;
    bool bold;
    bool italic;
};

enum class Kind {
    Label,      // text on a background, never takes the focus
    NumberBox,  // single-line edit box, text centred
    PushButton,
    TextBox,    // multi-line, word-wrapping edit box without scroll bars
};

struct Control {
    const char *name;
    Kind kind;
    int left, top, width, height; // twips, relative to the client area
    const char *caption;          // what the control shows when loaded
    std::optional<Font> font;     // none: the window's font
    std::optional<Rgb> background; // none: the toolkit's colours
    int focusOrder;
    const char *accessibleName = nullptr; // none: the caption
};

// The place of the control called `name` in `controls`, worked out as the program is built: a
// name the table does not have does not build.
consteval std::size_t placeOf(std::span<const Control> controls, std::string_view name)
{
    for (std::size_t place = 0; place < controls.size(); ++place)
        if (std::string_view(controls[place].name) == name)
            return place;
    throw "no control of that name"; // not a constant expression, so a compile error
}

struct WindowDescription {
    const char *name;
    const char *caption;
    int clientWidth, clientHeight; // twips
    Rgb background;
    Font font;
    std::span<const Control> controls;
};

// Where a control sits on a touch screen, held upright or sideways, and the size of its text there;
// everything else about it is in the window's table. One row per control, in the table's order.
struct TouchPlace {
    const char *name;
    int left, top, width, height; // twips, relative to the client area
    double points;
};

struct TouchLayout {
    int clientWidth, clientHeight; // twips
    std::span<const TouchPlace> places;
};

// Whether `layout` places every control of `description` once, in the table's order.
constexpr bool placesEveryControl(const TouchLayout &layout, const WindowDescription &description)
{
    if (layout.places.size() != description.controls.size())
        return false;
    for (std::size_t place = 0; place < layout.places.size(); ++place)
        if (std::string_view(layout.places[place].name) != description.controls[place].name)
            return false;
    return true;
}

} // namespace lotto
