// What the Qt front end does with a failure: a box that does not take the text set fails the
// draw, the user is told in a message box, and the event loop ends with status 1, whether a
// window is still up or none is left, and before the loop has begun. Where each step of the
// program stops on a failure is the shared tests' (tests/program/failure_test.cpp). The asan
// build runs this too: nothing crashes on the way.
#include "tests/qt/lotto_session.h"
#include "tests/support/scripted_fakes.h"

#include <cstdlib>

using namespace lotto;
using namespace Qt::StringLiterals;
using Operation = Toolkit::Operation;

class ToolkitFailureTest : public QObject {
    Q_OBJECT

    EventLog m_log;
    ScriptedRandomSource m_random{m_log, {}};

private slots:
    void shouldFailWhenABoxDoesNotShowTheTextJustSet()
    {
        ScriptedRandomSource random(m_log, {0.5f});
        LottoSession session(random);
        session.box(1)->setMaxLength(1); // the box can no longer hold "27"
        QString shown;
        const int status = runUntilProgramEnds([&] { session.click("Drawall"); }, &shown);
        QCOMPARE(status, EXIT_FAILURE);
        QVERIFY2(shown.contains(u"Setting the text of Text1"_s), qPrintable(shown));
        QCOMPARE(session.box(2)->text(), QString()); // nothing ran after the failure
    }

    // "Help/About" with the help window failing to load: the main window is gone by then, and
    // the message box is the only window.
    void shouldTellTheUserAndEndWithAFailureStatusWithNoWindowLeft()
    {
        LottoSession session(m_random);
        QVERIFY(session.started);
        session.toolkit.failNext(Operation::Load);
        QString shown;
        const int status = runUntilProgramEnds([&] { session.click("HELP"); }, &shown);
        QCOMPARE(status, EXIT_FAILURE);
        QVERIFY2(shown.contains(u"Loading window Help1"_s), qPrintable(shown));
        QVERIFY(!session.mainForm() && !session.helpForm());
    }

    void shouldNotStartWhenTheMainWindowCannotBeLoaded()
    {
        QtToolkit qt;
        FailureInjection toolkit(qt);
        Program program(toolkit, m_random);
        toolkit.failNext(Operation::Load);
        QString shown;
        QTimer closer;
        QObject::connect(&closer, &QTimer::timeout, [&] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                shown = box->text();
                box->accept();
            }
        });
        closer.start(10);
        QVERIFY(!program.start());
        QVERIFY2(shown.contains(u"Loading window LottoOrvel"_s), qPrintable(shown));
        QVERIFY(!program.mainWindow().isLoaded());
    }
};

QTEST_MAIN(ToolkitFailureTest)
#include "toolkit_failure_test.moc"
