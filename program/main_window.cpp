#include "program/main_window.h"

#include "draw/draw_rules.h"
#include "program/main_window_layout.h"
#include "program/program.h"
#include "program/toolkit.h"

#include <string_view>

namespace lotto {

namespace {

consteval std::size_t place(std::string_view name) { return placeOf(mainWindowControls, name); }

// Box n is Text<n>, and Cmd<n> under it draws into it alone.
constexpr std::array<std::size_t, boxCount> boxes = {
    place("Text1"), place("Text2"), place("Text3"), place("Text4"), place("Text5"), place("Text6"),
};
constexpr std::array<std::size_t, boxCount> drawButtons = {
    place("Cmd1"), place("Cmd2"), place("Cmd3"), place("Cmd4"), place("Cmd5"), place("Cmd6"),
};

} // namespace

MainWindow::MainWindow(Program &program, Toolkit &toolkit, RandomSource &random)
    : ProgramWindow(mainWindowDescription, program), m_toolkit(toolkit)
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
    m_toolkit.setText(*this, box(position), text);
}

} // namespace lotto
