#include "tests/support/failure_injection.h"

#include "program/program_window.h"

namespace lotto {

void FailureInjection::failIfAsked(Operation operation, std::string_view subject)
{
    if (m_failNext != operation)
        return;
    if (m_passing > 0) {
        --m_passing;
        return;
    }
    m_failNext.reset();
    throw ToolkitFailure(operation, subject, "injected");
}

std::unique_ptr<Form> FailureInjection::load(ProgramWindow &window)
{
    failIfAsked(Operation::Load, window.name());
    return m_toolkit.load(window);
}

void FailureInjection::show(ProgramWindow &window)
{
    failIfAsked(Operation::Show, window.name());
    m_toolkit.show(window);
}

void FailureInjection::hide(ProgramWindow &window)
{
    failIfAsked(Operation::Hide, window.name());
    m_toolkit.hide(window);
}

void FailureInjection::unload(ProgramWindow &window)
{
    failIfAsked(Operation::Unload, window.name());
    m_toolkit.unload(window);
}

void FailureInjection::setText(ProgramWindow &window, std::size_t control, std::string_view text)
{
    failIfAsked(Operation::SetText, window.description().controls[control].name);
    m_toolkit.setText(window, control, text);
}

} // namespace lotto
