#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lotto::expected {

// What the tests expect of the two windows, as tests/expected/windows.tsv and help_text.txt have
// it, read once at run time: the same file the shell and browser tests read.

struct Place {
    int left, top, width, height; // pixels at 96 dpi, relative to the client area
};

struct Font {
    std::string face; // the Windows face asked for
    double points;
    bool bold, italic;
};

struct Colour {
    int red, green, blue; // 0 to 255
};

struct Row {
    std::string window;  // LottoOrvel or Help1
    std::string control; // empty for the window itself, "(picture)" for its picture
    std::string kind;    // window, picture, label, box, textbox or button
    Place place;         // a window's row: 0, 0 and its client size; the picture's: 0, 0 and its size
    std::string caption; // what it shows when loaded; the window's title
    std::string name;    // the accessible name
    int tab;             // its place in the Tab order from 1; 0 for what never takes the focus
    std::optional<Font> font;     // none: the window's
    std::optional<Colour> colour; // the background; none: the toolkit's
};

// The window's own row; throws std::out_of_range for a window the file does not have.
const Row &window(std::string_view window);
// The row of the picture the window draws beneath its controls.
const Row &picture(std::string_view window);
// The rows of the window's controls, in the order the file lists them.
std::vector<Row> controls(std::string_view window);
// The font a control asks for: its own, or else its window's.
const Font &fontOf(const Row &control);
// One control's row; throws std::out_of_range for a control the file does not have.
const Row &control(std::string_view window, std::string_view control);
// The names of the window's controls in the order Tab takes, the first where the window opens.
std::vector<std::string> tabOrder(std::string_view window);
// The help text, every line ended by CR LF.
const std::string &helpText();

} // namespace lotto::expected
