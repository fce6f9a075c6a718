#pragma once

#include "draw/random_source.h"
#include "frontends/qt/form.h"
#include "frontends/qt/qt_toolkit.h"
#include "tests/support/failure_injection.h"
#include "program/program.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <functional>

namespace lotto {

// The program as frontends/qt/main.cpp puts it together, started, with a random source of the
// test's and failures that a test can inject into the Qt toolkit.
struct LottoSession {
    explicit LottoSession(RandomSource &random) : program(toolkit, random) { started = program.start(); }

    FormWidget *mainForm() const { return qt.form(program.mainWindow()); }
    FormWidget *helpForm() const { return qt.form(program.helpWindow()); }

    // The form loaded now; at most one is.
    FormWidget *loadedForm() const { return mainForm() ? mainForm() : helpForm(); }

    QLineEdit *box(int position) const
    {
        return mainForm()->findChild<QLineEdit *>(QStringLiteral("Text%1").arg(position));
    }

    QStringList boxTexts() const
    {
        QStringList texts;
        for (int position = 1; position <= 6; ++position)
            texts << box(position)->text();
        return texts;
    }

    // Clicks the button of the loaded form as the user does, then lets a form unloaded by the
    // click go, as the event loop would once the click's event is over.
    void click(const char *name) const
    {
        auto *button = loadedForm()->findChild<QAbstractButton *>(QString::fromLatin1(name));
        QVERIFY2(button, name);
        QTest::mouseClick(button, Qt::LeftButton);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    QtToolkit qt;
    FailureInjection toolkit{qt};
    Program program;
    bool started = false;
};

// Runs `steps` inside the application's event loop and returns the status the program ended
// with; the text of a message box shown on the way lands in `message` and the box is closed.
inline int runUntilProgramEnds(const std::function<void()> &steps, QString *message = nullptr)
{
    QTimer messageWatcher;
    QObject::connect(&messageWatcher, &QTimer::timeout, [&] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            if (message)
                *message = box->text();
            box->accept();
        }
    });
    messageWatcher.start(10);
    QTimer::singleShot(0, steps);
    QTimer watchdog; // for a program that never ends
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [] { QCoreApplication::exit(-99); });
    watchdog.start(10'000);
    return QCoreApplication::exec();
}

} // namespace lotto
