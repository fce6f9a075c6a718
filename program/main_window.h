#pragma once

#include "draw/number_boxes.h"
#include "program/program_window.h"

#include <cstddef>
#include <string>

namespace lotto {

class Program;
class RandomSource;

// The main window: six number boxes the draw rules write, a draw button under each, and
// "CLEAR ALL", "Draw ALL", "Help/About" and "END Lotto".
class MainWindow final : public ProgramWindow, public NumberBoxes {
public:
    MainWindow(Program &program, RandomSource &random);

    // Set text on number box `position` (1 to 6) of the loaded window.
    void setBoxText(int position, const std::string &text) override;

    // The place of number box `position` in the window's table.
    std::size_t box(int position) const;
};

} // namespace lotto
