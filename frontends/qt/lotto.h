#pragma once

#include "draw/clock_random_source.h"
#include "frontends/qt/qt_toolkit.h"
#include "program/program.h"

namespace lotto {

// The program as the user runs it on Qt: the clock-stirred random source, the Qt toolkit and the
// two windows. main() starts it, and so do the benchmarks and the memory session, the same way.
class QtLotto {
public:
    // Names the application, its version ("1.00") and its desktop entry for Qt.
    QtLotto();

    // Shows the main window and nothing else; false after a failure the user has been told of.
    bool start() { return m_program.start(); }

    const Program &program() const { return m_program; }
    const QtToolkit &toolkit() const { return m_toolkit; }

private:
    ClockRandomSource m_random;
    QtToolkit m_toolkit;
    Program m_program{m_toolkit, m_random};
};

} // namespace lotto
