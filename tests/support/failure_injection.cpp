/*
 * Wraps a real toolkit and its forms so that a chosen operation throws ToolkitFailure. Each
 * wrapped call asks failIfAsked() first and reaches the real object only if that returns, so an
 * injected failure leaves the real window untouched. The forms share the injection's one pending
 * failure, whichever window they belong to.
 */
#include "tests/support/failure_injection.h"

#include "program/form.h"
#include "program/program_window.h"

namespace lotto {

// The real toolkit's form of one window, each operation failed where the injection is told to.
class FailureInjection::InjectingForm final : public Form {
public:
    InjectingForm(FailureInjection &injection, const ProgramWindow &window, std::unique_ptr<Form> form)
        : m_injection(injection), m_window(window), m_form(std::move(form))
    {
    }

    void show() override
    {
        m_injection.failIfAsked(Operation::Show, m_window.name());
        m_form->show();
    }

    void hide() override
    {
        m_injection.failIfAsked(Operation::Hide, m_window.name());
        m_form->hide();
    }

    void setText(std::size_t box, std::string_view text) override
    {
        // The failure names the box, not the window as the other operations do.
        m_injection.failIfAsked(Operation::SetText, m_window.description().controls[box].name);
        m_form->setText(box, text);
    }

    void unload() override
    {
        m_injection.failIfAsked(Operation::Unload, m_window.name());
        m_form->unload();
    }

private:
    FailureInjection &m_injection;
    const ProgramWindow &m_window;
    std::unique_ptr<Form> m_form;
};

void FailureInjection::failIfAsked(Operation operation, std::string_view subject)
{
    if (m_failNext != operation)
        return;
    // Only calls of the awaited operation count down: with m_passing at 2, two succeed and the
    // third throws.
    if (m_passing > 0) {
        --m_passing;
        return;
    }
    // Cleared before the throw, so the same operation works again while the failure is being
    // handled.
    m_failNext.reset();
    throw ToolkitFailure(operation, subject, "injected");
}

std::unique_ptr<Form> FailureInjection::load(ProgramWindow &window)
{
    failIfAsked(Operation::Load, window.name());
    return std::make_unique<InjectingForm>(*this, window, m_toolkit.load(window));
}

} // namespace lotto
