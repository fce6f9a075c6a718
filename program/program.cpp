/*
 * Runs handlers, whether from start-up, a click or a frame close, through runHandler, and decides
 * there when the run is over. Handlers may nest, which m_handlersRunning counts. Once m_ended is
 * set it stays set, and later handlers are skipped.
 */
#include "program/program.h"

#include "program/toolkit.h"

#include <cstdlib>
#include <exception>
#include <string>

namespace lotto {

Program::Program(Toolkit &toolkit, RandomSource &random)
    : m_toolkit(toolkit), m_mainWindow(*this, random), m_helpWindow(*this)
{
}

bool Program::start()
{
    return runHandler([this] {
        m_mainWindow.load(m_toolkit);
        m_mainWindow.show();
    });
}

void Program::switchWindows(ProgramWindow &from, ProgramWindow &to)
{
    from.hide();
    from.unload();
    to.load(m_toolkit);
    to.show();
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
    // While a handler is nested in another the count is still 1 or more, so a window switch under
    // way outside it is not taken for the end.
    if (m_handlersRunning == 0 && loadedWindows() == 0)
        end();
    return true;
}

void Program::closeThroughFrame(ProgramWindow &window)
{
    // Without a form there is nothing to unload, and unload() would dereference null.
    if (window.isLoaded())
        runHandler([&] { window.unload(); });
}

} // namespace lotto
