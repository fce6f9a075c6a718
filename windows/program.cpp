/*
 * Shows the main window at start-up and swaps it with the help window through callbacks handed to
 * both at construction.
 */
#include "program.h"

#include "toolkit.h"

Program::Program(Toolkit &toolkit, lotto::RandomSource &random)
    : m_toolkit(toolkit),
      m_lottoOrvel(toolkit, random, [this] { switchWindows(m_lottoOrvel, m_help1); }),
      m_help1(toolkit, [this] { switchWindows(m_help1, m_lottoOrvel); })
{
}

void Program::start()
{
    m_toolkit.load(m_lottoOrvel);
    m_toolkit.show(m_lottoOrvel);
}

void Program::switchWindows(WindowClass &from, WindowClass &to)
{
    // The old window goes first, so the two are never loaded together.
    m_toolkit.hide(from);
    m_toolkit.unload(from);
    m_toolkit.load(to);
    m_toolkit.show(to);
}
