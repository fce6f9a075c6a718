// "Help/About" and "Main" replace one window by the other; "END Lotto" and closing a window
// through its frame end the program.
#include "tests/qt/lotto_session.h"
#include "tests/support/scripted_fakes.h"

#include <QPlainTextEdit>
#include <QPointer>

#include <cstdlib>

using namespace lotto;
using namespace Qt::StringLiterals;

class WindowSwitchingTest : public QObject {
    Q_OBJECT

    EventLog m_log;
    ScriptedRandomSource m_random{m_log, {}};

private slots:
    void shouldBringBackAFreshMainWindow()
    {
        LottoSession session(m_random);
        session.click("Drawall");
        QTest::keyClicks(session.box(3), u"typed"_s);
        session.click("HELP");
        QVERIFY(!session.mainForm());
        session.click("Back");
        QCOMPARE(session.boxTexts(), QStringList(6, QString())); // empty, not a space
        QCOMPARE(session.mainForm()->focusWidget()->objectName(), u"Text1"_s);
        QVERIFY(session.mainForm()->isVisible());
        QVERIFY(!session.helpForm());
    }

    void shouldDestroyTheWindowItLeaves()
    {
        LottoSession session(m_random);
        QPointer<FormWidget> main = session.mainForm();
        QPointer<QLineEdit> box = session.box(1);
        QTest::mouseClick(main->findChild<QAbstractButton *>(u"HELP"_s), Qt::LeftButton);
        QVERIFY(!main->windowHandle()); // the on-screen window is gone at once
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(main.isNull());
        QVERIFY(box.isNull());

        QPointer<FormWidget> help = session.helpForm();
        session.click("Back");
        QVERIFY(help.isNull());
        QVERIFY(session.mainForm() && session.mainForm() != main);
    }

    // What each operation does to the real windows, which a switch relies on step by step: a
    // window hidden is still loaded, and one loaded is not on the screen until shown.
    void shouldCarryOutEachOperationWithItsEffect()
    {
        // The Qt toolkit, with what the window's form shows noted after each operation.
        struct Watched final : Toolkit {
            QtToolkit qt;
            QStringList seen;

            void note(const char *operation, const ProgramWindow &window)
            {
                const FormWidget *form = qt.form(window);
                const char *state = !form ? "gone" : form->isVisible() ? "visible" : "hidden";
                seen << u"%1 %2: %3"_s.arg(operation, window.name(), state);
            }
            struct WatchedForm final : Form {
                WatchedForm(Watched &watched, const ProgramWindow &window, std::unique_ptr<Form> form)
                    : watched(watched), window(window), form(std::move(form))
                {
                }
                void show() override { form->show(), watched.note("show", window); }
                void hide() override { form->hide(), watched.note("hide", window); }
                void unload() override { form->unload(), watched.note("unload", window); }
                void setText(std::size_t box, std::string_view text) override { form->setText(box, text); }

                Watched &watched;
                const ProgramWindow &window;
                std::unique_ptr<Form> form;
            };
            std::unique_ptr<Form> load(ProgramWindow &window) override
            {
                auto form = std::make_unique<WatchedForm>(*this, window, qt.load(window));
                note("load", window);
                return form;
            }
            void tellFailure(const std::string &message) override { qt.tellFailure(message); }
            void end(int status) override { qt.end(status); }
        } watched;
        Program program(watched, m_random);
        QVERIFY(program.start());
        QTest::mouseClick(watched.qt.form(program.mainWindow())->findChild<QAbstractButton *>(u"HELP"_s),
                          Qt::LeftButton);
        QCOMPARE(watched.seen, (QStringList{u"load LottoOrvel: hidden"_s, u"show LottoOrvel: visible"_s,
                                            u"hide LottoOrvel: hidden"_s, u"unload LottoOrvel: gone"_s,
                                            u"load Help1: hidden"_s, u"show Help1: visible"_s}));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void shouldForgetWhatWasTypedIntoTheHelpText()
    {
        LottoSession session(m_random);
        session.click("HELP");
        auto helpBox = [&] { return session.helpForm()->findChild<QPlainTextEdit *>(u"Text1"_s); };
        const QString fixed = helpBox()->toPlainText();
        QTest::keyClicks(helpBox(), u"my own notes"_s);
        QVERIFY(helpBox()->toPlainText() != fixed);
        session.click("Back");
        session.click("HELP");
        QCOMPARE(helpBox()->toPlainText(), fixed);
    }

    void shouldEndAtOnceOnEndLotto()
    {
        LottoSession session(m_random);
        QTest::keyClicks(session.box(2), u"17"_s);
        const int status = runUntilProgramEnds([&] {
            session.click("End");
            session.click("Drawall"); // no handler runs once the program has ended
        });
        QCOMPARE(status, EXIT_SUCCESS);
        QCOMPARE(session.boxTexts(), (QStringList{{}, u"17"_s, {}, {}, {}, {}}));
    }

    void shouldEndWhenAWindowIsClosedThroughItsFrame_data()
    {
        QTest::addColumn<bool>("inHelp");
        QTest::newRow("main window") << false;
        QTest::newRow("help window") << true;
    }

    void shouldEndWhenAWindowIsClosedThroughItsFrame()
    {
        QFETCH(bool, inHelp);
        LottoSession session(m_random);
        if (inHelp)
            session.click("HELP");
        const int status = runUntilProgramEnds([&] { session.loadedForm()->close(); });
        QCOMPARE(status, EXIT_SUCCESS);
        QVERIFY(!session.mainForm()); // closing the help window does not bring the main one back
        QVERIFY(!session.helpForm());
        QCOMPARE(session.program.loadedWindows(), 0);
    }

    void shouldNeverEndInsideASwitch()
    {
        LottoSession session(m_random);
        // Each click is an event of its own: had a switch ended the program, the loop would
        // return 0 before the next one.
        const int status = runUntilProgramEnds([&] {
            session.click("HELP");
            QTimer::singleShot(0, [&] {
                session.click("Back");
                QTimer::singleShot(0, [] { QCoreApplication::exit(42); });
            });
        });
        QCOMPARE(status, 42);
        QCOMPARE(session.program.loadedWindows(), 1);
    }
};


QTEST_MAIN(WindowSwitchingTest)
#include "window_switching_test.moc"
