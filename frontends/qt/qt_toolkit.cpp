#include "frontends/qt/qt_toolkit.h"

#include "frontends/qt/form.h"
#include "program/program_window.h"

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>

namespace lotto {

QtToolkit::QtToolkit()
{
    // The program decides itself when it ends: a window hidden inside a switch must not end it.
    QApplication::setQuitOnLastWindowClosed(false);
}

namespace {

// Every window this toolkit is asked about is loaded, with the form its load made.
FormWidget &formOf(const ProgramWindow &window)
{
    return static_cast<FormWidget &>(*window.onScreen());
}

} // namespace

FormWidget *QtToolkit::form(const ProgramWindow &window) const
{
    return static_cast<FormWidget *>(window.onScreen());
}

std::unique_ptr<Form> QtToolkit::load(ProgramWindow &window)
{
    return std::make_unique<FormWidget>(window);
}

void QtToolkit::show(ProgramWindow &window)
{
    FormWidget &form = formOf(window);
    form.show();
    if (!form.isVisible())
        throw ToolkitFailure(Operation::Show, window.name());
}

void QtToolkit::hide(ProgramWindow &window)
{
    FormWidget &form = formOf(window);
    form.hide();
    if (form.isVisible())
        throw ToolkitFailure(Operation::Hide, window.name());
}

void QtToolkit::unload(ProgramWindow &window)
{
    formOf(window).unload();
    // The form frees itself once the current event ends: it may be one of its buttons' click.
    static_cast<void>(window.takeOnScreen().release());
}

void QtToolkit::setText(ProgramWindow &window, std::size_t control, std::string_view text)
{
    const char *name = window.description().controls[control].name;
    QLineEdit *box = formOf(window).numberBox(control);
    if (!box)
        throw ToolkitFailure(Operation::SetText, name, "no such box");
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
