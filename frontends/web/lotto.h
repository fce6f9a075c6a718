#pragma once

#include "draw/clock_random_source.h"
#include "frontends/web/randomness.h"
#include "frontends/web/web_toolkit.h"
#include "program/program.h"

namespace lotto {

// The program as the page runs it: the random source, started from the browser's entropy and
// stirred by the page's clock, the page's toolkit and the two windows. It lives as long as the
// page: main() starts it and returns, and the clicks come after.
class WebLotto {
public:
    // Shows the main window and nothing else; false after a failure the user has been told of.
    bool start() { return m_program.start(); }

private:
    ClockRandomSource m_random{browsersEntropy(), browsersClock};
    WebToolkit m_toolkit;
    Program m_program{m_toolkit, m_random};
};

} // namespace lotto
