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

QString nameOf(const WindowClass &window) { return QString::fromLatin1(window.description().name); }

} // namespace

Toolkit::Toolkit()
{
    // The program decides itself when it ends: a window hidden inside a switch must not end it.
    QApplication::setQuitOnLastWindowClosed(false);
    installFontSubstitutes();
}

void Toolkit::begin(Operation operation, const QString &what)
{
    if (m_failNext == operation) {
        m_failNext.reset();
        throw ToolkitFailure((what + QStringLiteral(" failed (injected)")).toStdString());
    }
}

void Toolkit::require(bool effectHolds, const QString &what)
{
    if (!effectHolds)
        throw ToolkitFailure((what + QStringLiteral(" failed")).toStdString());
}

void Toolkit::load(WindowClass &window)
{
    const QString what = QStringLiteral("Loading window %1").arg(nameOf(window));
    begin(Operation::Load, what);
    require(!window.isLoaded(), what);
    auto *form = new Form(window.description());
    window.m_form = form;
    ++m_loadedWindows;
    QObject::connect(form, &Form::closedThroughFrame, form, [this, &window] { closeThroughFrame(window); });
    window.wire(*form);
}

void Toolkit::show(WindowClass &window)
{
    const QString what = QStringLiteral("Showing window %1").arg(nameOf(window));
    begin(Operation::Show, what);
    require(window.isLoaded(), what);
    window.form()->show();
    require(window.form()->isVisible(), what);
}

void Toolkit::hide(WindowClass &window)
{
    const QString what = QStringLiteral("Hiding window %1").arg(nameOf(window));
    begin(Operation::Hide, what);
    require(window.isLoaded(), what);
    window.form()->hide();
    require(!window.form()->isVisible(), what);
}

void Toolkit::unload(WindowClass &window)
{
    const QString what = QStringLiteral("Unloading window %1").arg(nameOf(window));
    begin(Operation::Unload, what);
    require(window.isLoaded(), what);
    Form *form = window.form();
    window.m_form = nullptr;
    --m_loadedWindows;
    // A closed frame must not unload the window a second time. Only this connection goes: Qt's
    // own ones to the form (its accessibility cache, say) must see it destroyed.
    QObject::disconnect(form, &Form::closedThroughFrame, nullptr, nullptr);
    form->unload();
}

void Toolkit::setText(QLineEdit &box, const QString &text)
{
    const QString what = QStringLiteral("Setting the text of %1").arg(box.objectName());
    begin(Operation::SetText, what);
    box.setText(text);
    require(box.text() == text, what);
}

void Toolkit::onClick(QAbstractButton &button, std::function<void()> handler)
{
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
        m_ended = true;
        QMessageBox::critical(nullptr, QStringLiteral("Lotto 2.0"),
                              QStringLiteral("Lotto 2.0 has to end because something went wrong:\n%1")
                                  .arg(QString::fromUtf8(failure.what())));
        QCoreApplication::exit(EXIT_FAILURE);
        return false;
    }
    --m_handlersRunning;
    if (m_handlersRunning == 0 && m_loadedWindows == 0)
        endProgram();
    return true;
}

void Toolkit::closeThroughFrame(WindowClass &window)
{
    run([&] { unload(window); });
}
