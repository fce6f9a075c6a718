// A failure of a toolkit operation while a handler runs: one message, then the program ends
// with a non-zero status, the windows left as the operations before the failing one made them,
// and nothing crashes on the way (the asan build runs this too).
#include "lotto_session.h"
#include "scripted_fakes.h"

#include <cstdlib>

using namespace lotto;
using namespace Qt::StringLiterals;
using Operation = Toolkit::Operation;

namespace {

struct WindowState {
    bool loaded;
    bool visible;
    bool operator==(const WindowState &) const = default;
};

WindowState stateOf(Form *form) { return {form != nullptr, form && form->isVisible()}; }

char *toString(const WindowState &state) // for QCOMPARE's message
{
    return qstrdup(state.loaded ? (state.visible ? "visible" : "loaded, hidden") : "unloaded");
}

const WindowState visible{true, true};
const WindowState hidden{true, false};
const WindowState unloaded{false, false};

} // namespace

Q_DECLARE_METATYPE(Operation)
Q_DECLARE_METATYPE(WindowState)

class ToolkitFailureTest : public QObject {
    Q_OBJECT

    EventLog m_log;
    ScriptedRandomSource m_random{m_log, {}};

private slots:
    void shouldTellTheUserAndEndWithAFailureStatus_data()
    {
        QTest::addColumn<Operation>("operation");
        QTest::addColumn<QByteArray>("button");
        QTest::addColumn<QString>("message");
        QTest::addColumn<WindowState>("main"); // left like this
        QTest::addColumn<WindowState>("help");
        QTest::newRow("set text") << Operation::SetText << "Cmd3"_ba << u"Setting the text of Text3"_s << visible << unloaded;
        QTest::newRow("hide") << Operation::Hide << "HELP"_ba << u"Hiding window LottoOrvel"_s << visible << unloaded;
        QTest::newRow("unload") << Operation::Unload << "HELP"_ba << u"Unloading window LottoOrvel"_s << hidden << unloaded;
        QTest::newRow("load") << Operation::Load << "HELP"_ba << u"Loading window Help1"_s << unloaded << unloaded;
        QTest::newRow("show") << Operation::Show << "HELP"_ba << u"Showing window Help1"_s << unloaded << hidden;
    }

    void shouldTellTheUserAndEndWithAFailureStatus()
    {
        QFETCH(Operation, operation);
        QFETCH(QByteArray, button);
        QFETCH(QString, message);
        QFETCH(WindowState, main);
        QFETCH(WindowState, help);
        LottoSession session(m_random);
        QVERIFY(session.started);
        session.toolkit.failNext(operation);
        QString shown;
        const int status = runUntilProgramEnds([&] { session.click(button); }, &shown);
        QCOMPARE(status, EXIT_FAILURE);
        QVERIFY2(shown.contains(message), qPrintable(shown));
        QCOMPARE(stateOf(session.mainForm()), main);
        QCOMPARE(stateOf(session.helpForm()), help);
    }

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
        QVERIFY(!program.lottoOrvel().isLoaded());
    }
};

QTEST_MAIN(ToolkitFailureTest)
#include "toolkit_failure_test.moc"
