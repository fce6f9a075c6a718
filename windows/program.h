#pragma once

// How the windows fit together:
// - Program owns the two window classes, LottoOrvel (main) and Help1 (help), for the whole run;
//   each holds at most one on-screen Form, built from its table in *_layout.h by Toolkit::load.
// - A click reaches a handler through Toolkit::onClick; LottoOrvel's handlers run the draw
//   rules, which write the boxes through LottoOrvel::setBoxText, that is Toolkit::setText.
// - "Help/About" and "Main" switch windows here: hide, unload, load, show. Unload frees the
//   native window at once and the Form object when the click's event is over.
// - Every toolkit operation checks its effect and throws ToolkitFailure; Toolkit::run, around
//   every handler, is the one place that catches it, tells the user and ends the program.
// - The program ends on "END Lotto", or when no window is loaded after a handler.

#include "help1.h"
#include "lotto_orvel.h"

class Toolkit;
namespace lotto {
class RandomSource;
}

class Program {
public:
    Program(Toolkit &toolkit, lotto::RandomSource &random);

    // Loads LottoOrvel and shows it; nothing else happens at start-up.
    void start();

    const LottoOrvel &lottoOrvel() const { return m_lottoOrvel; }
    const Help1 &help1() const { return m_help1; }

private:
    void switchWindows(WindowClass &from, WindowClass &to);

    Toolkit &m_toolkit;
    LottoOrvel m_lottoOrvel;
    Help1 m_help1;
};
