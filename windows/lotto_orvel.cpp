/*
 * Connects the main window's buttons to the draw rules and to Program. A draw or clear handler
 * passes this window to the rules as their sink, and the numbers come back through setBoxText,
 * which hands them to the toolkit. The handlers keep references to the random source and the
 * program, so both must outlive the window.
 */
#include "lotto_orvel.h"

#include "draw_rules.h"
#include "main_window_layout.h"
#include "program.h"
#include "toolkit.h"

#include <string_view>

namespace lotto {

LottoOrvel::LottoOrvel(Program &program, Toolkit &toolkit, RandomSource &random)
    : WindowClass(lottoOrvelDescription, program), m_toolkit(toolkit)
{
    // Box n is Text<n>, and Cmd<n> under it draws into it alone.
    static constexpr std::array<std::string_view, 6> boxNames = {"Text1", "Text2", "Text3", "Text4", "Text5", "Text6"};
    static constexpr std::array<std::string_view, 6> drawButtonNames = {"Cmd1", "Cmd2", "Cmd3", "Cmd4", "Cmd5", "Cmd6"};
    for (int position = 1; position <= boxCount; ++position) {
        const auto index = static_cast<std::size_t>(position - 1);
        m_boxes[index] = control(boxNames[index]);
        // The position is captured by value because the loop variable is gone by the time of a
        // click.
        onClick(drawButtonNames[index], [this, &random, position] { drawInto(position, random, *this); });
    }
    onClick("Drawall", [this, &random] { drawAll(random, *this); });
    onClick("Clearall", [this] { clearAll(*this); });
    onClick("HELP", [&program] { program.switchWindows(program.lottoOrvel(), program.help1()); });
    onClick("End", [&program] { program.end(); });
}

void LottoOrvel::setBoxText(int position, const std::string &text)
{
    m_toolkit.setText(*this, box(position), text);
}

} // namespace lotto
