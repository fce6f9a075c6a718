#include "program/program.h"

#include "program/toolkit.h"

#include <cstdlib>
#include <exception>
#include <string>

namespace lotto {

Program::Program(Toolkit &toolkit, RandomSource &random)
    : m_toolkit(toolkit), m_mainWindow(*this, toolkit, random), m_helpWindow(*this)
{
}

bool Program::start()
{
    return runHandler([this] {
        load(m_mainWindow);
        m_toolkit.show(m_mainWindow);
    });
}

void Program::switchWindows(ProgramWindow &from, ProgramWindow &to)
{
    m_toolkit.hide(from);
    unload(from);
    load(to);
    m_toolkit.show(to);
}

void Program::end()
{
    m_ended = true;
    m_toolkit.end(EXIT_SUCCESS);
}

bool Program::runHandler(const std::function<void()> &handler)
{
    if (m_ended)
        return true;
    ++m_handlersRunning;
    try {
        handler();
    } catch (const std::exception &failure) {
        --m_handlersRunning;
        // Ended before the user is told: a message box may run events of its own meanwhile,
        // and no handler may run on them.
        m_ended = true;
        m_toolkit.tellFailure(std::string("Lotto 2.0 has to end because something went wrong:\n") + failure.what());
        m_toolkit.end(EXIT_FAILURE);
        return false;
    }
    --m_handlersRunning;
    if (m_handlersRunning == 0 && loadedWindows() == 0)
        end();
    return true;
}

void Program::closeThroughFrame(ProgramWindow &window)
{
    if (window.isLoaded())
        runHandler([&] { unload(window); });
}

void Program::load(ProgramWindow &window)
{
    window.m_onScreen = m_toolkit.load(window);
    window.m_loaded = true;
}

void Program::unload(ProgramWindow &window)
{
    m_toolkit.unload(window);
    window.m_onScreen.reset();
    window.m_loaded = false;
}

} // namespace lotto
