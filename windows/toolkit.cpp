/*
 * Carries out window operations and runs event handlers. Each operation first gives an injected
 * failure its chance, then acts and checks the result, throwing ToolkitFailure if it does not
 * hold. Clicks and frame closings enter through run(), which turns exceptions into a message and
 * an exit. The count of loaded windows, kept by load and unload, tells run() when the program is
 * finished.
 */
#include "toolkit.h"

#include "fonts.h"
#include "form.h"
#include "window_class.h"
#include "window_description.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QLineEdit>
#include <QMessageBox>

#include <cstdlib>

namespace {

const char *nameOf(const WindowClass &window) { return window.description().name; }

// Put together only when an operation fails: a click sets six texts, and each is checked.
ToolkitFailure failure(Toolkit::Operation operation, QAnyStringView subject, QLatin1StringView ending = {})
{
    // Indexed by the value of Operation, so the texts must stay in the order of the enumerators.
    static constexpr const char *actions[] = {
        "Loading window", "Showing window", "Hiding window", "Unloading window", "Setting the text of",
    };
    const QString what = QStringLiteral("%1 %2 failed%3")
                             .arg(QLatin1StringView(actions[static_cast<int>(operation)]), subject.toString(), ending);
    return ToolkitFailure(what.toStdString());
}

} // namespace

Toolkit::Toolkit()
{
    // The program decides itself when it ends: a window hidden inside a switch must not end it.
    QApplication::setQuitOnLastWindowClosed(false);
    installFontSubstitutes();
}

void Toolkit::begin(Operation operation, QAnyStringView subject)
{
    if (m_failNext == operation) {
        // Cleared before throwing, so an injected failure strikes once and a later call of the
        // same operation goes through.
        m_failNext.reset();
        throw failure(operation, subject, QLatin1StringView(" (injected)"));
    }
}

void Toolkit::require(bool effectHolds, Operation operation, QAnyStringView subject)
{
    if (!effectHolds)
        throw failure(operation, subject);
}

void Toolkit::load(WindowClass &window)
{
    begin(Operation::Load, nameOf(window));
    require(!window.isLoaded(), Operation::Load, nameOf(window));
    auto *form = new Form(window.description());
    window.m_form = form;
    ++m_loadedWindows;
    // The form is also the connection's context, so the connection goes when the form is
    // destroyed. The lambda keeps references to the toolkit and the window, which must both
    // outlive the form.
    QObject::connect(form, &Form::closedThroughFrame, form, [this, &window] { closeThroughFrame(window); });
    window.wire(*form);
}

void Toolkit::show(WindowClass &window)
{
    begin(Operation::Show, nameOf(window));
    require(window.isLoaded(), Operation::Show, nameOf(window));
    window.form()->show();
    require(window.form()->isVisible(), Operation::Show, nameOf(window));
}

void Toolkit::hide(WindowClass &window)
{
    begin(Operation::Hide, nameOf(window));
    require(window.isLoaded(), Operation::Hide, nameOf(window));
    window.form()->hide();
    require(!window.form()->isVisible(), Operation::Hide, nameOf(window));
}

void Toolkit::unload(WindowClass &window)
{
    begin(Operation::Unload, nameOf(window));
    require(window.isLoaded(), Operation::Unload, nameOf(window));
    Form *form = window.form();
    // The window lets go of its form and the count drops before the form is told to unload, so the
    // pointer is kept in a local first.
    window.m_form = nullptr;
    --m_loadedWindows;
    // A closed frame must not unload the window a second time. Only this connection goes: Qt's
    // own ones to the form (its accessibility cache, say) must see it destroyed.
    QObject::disconnect(form, &Form::closedThroughFrame, nullptr, nullptr);
    form->unload();
}

void Toolkit::setText(QLineEdit &box, const QString &text)
{
    begin(Operation::SetText, box.objectName());
    box.setText(text);
    // A line edit may alter what it is given: with a maximum length of 2, "123" would show as
    // "12", and this throws.
    require(box.text() == text, Operation::SetText, box.objectName());
}

void Toolkit::onClick(QAbstractButton &button, std::function<void()> handler)
{
    // The button owns the connection's lifetime, so handlers need no disconnecting when its window
    // is unloaded.
    QObject::connect(&button, &QAbstractButton::clicked, &button, [this, handler = std::move(handler)] { run(handler); });
}

void Toolkit::onClick(QButtonGroup &buttons, std::function<void(int)> handler)
{
    QObject::connect(&buttons, &QButtonGroup::idClicked, &buttons,
                     [this, handler = std::move(handler)](int id) { run([&] { handler(id); }); });
}

void Toolkit::endProgram()
{
    m_ended = true;
    // This only tells the event loop to return; the handler that called it still runs to its end,
    // while m_ended keeps later ones from starting.
    QCoreApplication::exit(EXIT_SUCCESS);
}

bool Toolkit::run(const std::function<void()> &handler)
{
    if (m_ended)
        return true;
    ++m_handlersRunning;
    try {
        handler();
    } catch (const std::exception &failure) {
        --m_handlersRunning;
        // Set before the message box opens, because the box runs its own event loop and clicks
        // delivered there must not start handlers.
        m_ended = true;
        QMessageBox::critical(nullptr, QStringLiteral("Lotto 2.0"),
                              QStringLiteral("Lotto 2.0 has to end because something went wrong:\n%1")
                                  .arg(QString::fromUtf8(failure.what())));
        QCoreApplication::exit(EXIT_FAILURE);
        return false;
    }
    --m_handlersRunning;
    // Checked only after the outermost handler, so one that unloads the last window and then loads
    // another does not end the program in between.
    if (m_handlersRunning == 0 && m_loadedWindows == 0)
        endProgram();
    return true;
}

void Toolkit::closeThroughFrame(WindowClass &window)
{
    // Going through run() reports a failed unload and also ends the program when the closed window
    // was the last one loaded.
    run([&] { unload(window); });
}
