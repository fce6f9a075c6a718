#include "program/main_window.h"

#include "draw/draw_rules.h"
#include "program/main_window_layout.h"
#include "program/program.h"

#include <algorithm>
#include <string_view>

namespace lotto {

namespace {

consteval std::size_t place(std::string_view name) { return placeOf(mainWindowControls, name); }

// Box n is Text<n>, and Cmd<n> under it draws into it alone.
constexpr std::array<std::size_t, boxCount> boxes = {
    place("Text1"), place("Text2"), place("Text3"), place("Text4"), place("Text5"), place("Text6"),
};
// The program sets a text on these alone, and the front ends rely on each being a number box:
// checked here once, as the program is built.
static_assert(std::all_of(boxes.begin(), boxes.end(), [](std::size_t box) { return mainWindowControls[box].kind == Kind::NumberBox; }));
constexpr std::array<std::size_t, boxCount> drawButtons = {
    place("Cmd1"), place("Cmd2"), place("Cmd3"), place("Cmd4"), place("Cmd5"), place("Cmd6"),
};

} // namespace

MainWindow::MainWindow(Program &program, RandomSource &random) : ProgramWindow(mainWindowDescription, program)
{
    for (int position = 1; position <= boxCount; ++position)
        onClick(drawButtons[static_cast<std::size_t>(position - 1)],
                [this, &random, position] { drawInto(position, random, *this); });
    onClick(place("Drawall"), [this, &random] { drawAll(random, *this); });
    onClick(place("Clearall"), [this] { clearAll(*this); });
    onClick(place("HELP"), [&program] { program.switchWindows(program.mainWindow(), program.helpWindow()); });
    onClick(place("End"), [&program] { program.end(); });
}

std::size_t MainWindow::box(int position) const
{
    return boxes.at(static_cast<std::size_t>(position - 1));
}

void MainWindow::setBoxText(int position, const std::string &text)
{
    form().setText(box(position), text);
}

} // namespace lotto
