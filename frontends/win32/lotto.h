#pragma once

#include "draw/clock_random_source.h"
#include "frontends/win32/win32_toolkit.h"
#include "program/program.h"

#include <windows.h>

#include <cstdlib>

namespace lotto {

// lotto.exe as the user runs it: the clock-stirred random source, the Win32 toolkit and the two
// windows. wWinMain runs it, and the benchmarks start it the same way.
class Win32Lotto {
public:
    explicit Win32Lotto(HINSTANCE instance) : m_toolkit(instance) {}

    // Shows the main window, then handles the user's clicks until the program ends. Returns the
    // status it ended with: 0 after "END Lotto" or once no window is left, 1 after a failure.
    int run() { return m_program.start() ? m_toolkit.run() : EXIT_FAILURE; }

    Program &program() { return m_program; }
    Win32Toolkit &toolkit() { return m_toolkit; }

private:
    ClockRandomSource m_random;
    Win32Toolkit m_toolkit;
    Program m_program{m_toolkit, m_random};
};

} // namespace lotto
