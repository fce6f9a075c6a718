#include "frontends/qt/qt_toolkit.h"

#include "frontends/qt/form.h"

#include <QApplication>
#include <QMessageBox>

namespace lotto {

QtToolkit::QtToolkit()
{
    // The program decides itself when it ends: a window hidden inside a switch must not end it.
    QApplication::setQuitOnLastWindowClosed(false);
}

FormWidget *QtToolkit::form(const ProgramWindow &window)
{
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (auto *form = qobject_cast<FormWidget *>(widget); form && form->programWindow() == &window)
            return form;
    return nullptr;
}

std::unique_ptr<Form> QtToolkit::load(ProgramWindow &window)
{
    return std::make_unique<QtForm>(window);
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
