/*
 * Joins a window's table, click handlers and form. A control's index in the table is also its
 * index in m_clickHandlers, where onClick stores and click looks up.
 */
#include "program/program_window.h"

#include "program/program.h"
#include "program/toolkit.h"

#include <stdexcept>
#include <string>

namespace lotto {

ProgramWindow::ProgramWindow(const WindowDescription &description, Program &program)
    : m_description(description), m_program(program), m_clickHandlers(description.controls.size())
{
}

std::size_t ProgramWindow::control(std::string_view name) const
{
    for (std::size_t i = 0; i < m_description.controls.size(); ++i)
        if (m_description.controls[i].name == name)
            return i;
    throw std::out_of_range(std::string(m_description.name) + " has no control " + std::string(name));
}

void ProgramWindow::click(std::size_t control)
{
    // A reference is enough: the handler is kept in the window, so it outlasts a form that it
    // frees while running.
    const std::function<void()> &handler = m_clickHandlers.at(control);
    if (handler)
        m_program.runHandler(handler);
}

void ProgramWindow::closeThroughFrame()
{
    m_program.closeThroughFrame(*this);
}

void ProgramWindow::load(Toolkit &toolkit)
{
    // If the toolkit throws, m_form stays null and the window still counts as not loaded.
    m_form = toolkit.load(*this);
}

void ProgramWindow::unload()
{
    m_form->unload();
    m_form.reset();
}

void ProgramWindow::onClick(std::size_t control, std::function<void()> handler)
{
    m_clickHandlers.at(control) = std::move(handler);
}

} // namespace lotto
