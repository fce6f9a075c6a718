#include "qt_toolkit.h"

#include "form.h"
#include "window_class.h"

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>

namespace lotto {

QtToolkit::QtToolkit()
{
    // The program decides itself when it ends: a window hidden inside a switch must not end it.
    QApplication::setQuitOnLastWindowClosed(false);
}

QtToolkit::~QtToolkit()
{
    for (auto &[window, form] : m_forms)
        delete form;
}

QPointer<Form> &QtToolkit::slot(const WindowClass &window)
{
    for (auto &[owner, form] : m_forms)
        if (owner == &window)
            return form;
    return m_forms.emplace_back(&window, nullptr).second;
}

Form *QtToolkit::form(const WindowClass &window) const
{
    for (const auto &[owner, form] : m_forms)
        if (owner == &window)
            return form;
    return nullptr;
}

Form &QtToolkit::loadedForm(const WindowClass &window, Operation operation)
{
    Form *loaded = slot(window);
    if (!loaded)
        throw ToolkitFailure(operation, window.name(), "not loaded");
    return *loaded;
}

void QtToolkit::load(WindowClass &window)
{
    QPointer<Form> &form = slot(window);
    if (form)
        throw ToolkitFailure(Operation::Load, window.name(), "already loaded");
    form = new Form(window);
}

void QtToolkit::show(WindowClass &window)
{
    Form &form = loadedForm(window, Operation::Show);
    form.show();
    if (!form.isVisible())
        throw ToolkitFailure(Operation::Show, window.name());
}

void QtToolkit::hide(WindowClass &window)
{
    Form &form = loadedForm(window, Operation::Hide);
    form.hide();
    if (form.isVisible())
        throw ToolkitFailure(Operation::Hide, window.name());
}

void QtToolkit::unload(WindowClass &window)
{
    loadedForm(window, Operation::Unload).unload();
    slot(window) = nullptr;
}

void QtToolkit::setText(WindowClass &window, std::size_t control, std::string_view text)
{
    const char *name = window.description().controls[control].name;
    Form *form = slot(window);
    QLineEdit *box = form ? form->numberBox(control) : nullptr;
    if (!box)
        throw ToolkitFailure(Operation::SetText, name, "no such box loaded");
    const QString shown = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    box->setText(shown);
    if (box->text() != shown)
        throw ToolkitFailure(Operation::SetText, name);
}

void QtToolkit::tellFailure(const std::string &message)
{
    QMessageBox::critical(nullptr, QStringLiteral("Lotto 2.0"), QString::fromStdString(message));
}

void QtToolkit::end(int status)
{
    QCoreApplication::exit(status);
}

} // namespace lotto
