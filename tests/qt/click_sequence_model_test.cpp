// Random sequences of clicks, typing, Tab and closes on the real widgets, each step checked
// against the model of what the program must show. The same model runs many more sequences
// against a recording toolkit in tests/windows; these keep the real widgets, focus and events.
#include "draw/clock_random_source.h"
#include "tests/qt/lotto_session.h"
#include "tests/support/click_sequence_model.h"
#include "tests/support/expected_windows.h"

#include <QPlainTextEdit>

#include <cstdlib>

using namespace lotto;
using namespace Qt::StringLiterals;
using click_model::Action;

namespace {

constexpr int sequences = 300;
constexpr int longestSequence = 40;

class SequenceRun {
public:
    SequenceRun(LottoSession &session, std::mt19937 &choices) : m_session(session), m_choices(choices) {}

    // Runs steps until the sequence is over or the model says the program ended. Each step is
    // an event of its own, as a user's click is, so an end leaves the loop before the next.
    void run()
    {
        const int status = runUntilProgramEnds([this] { step(); });
        QCOMPARE(status, m_model.window() == click_model::Window::Ended ? EXIT_SUCCESS : stillRunning);
    }

    int steps() const { return m_steps; }

private:
    static constexpr int stillRunning = 7;

    void step()
    {
        if (m_steps++ == longestSequence) {
            QCoreApplication::exit(stillRunning);
            return;
        }
        const click_model::Step chosen = m_model.choose(m_choices);
        const std::string before = perform(chosen);
        m_model.apply(chosen, before);
        if (m_model.window() == click_model::Window::Ended)
            return; // the loop must return now, with no further step
        const std::string mismatch = m_model.mismatch(observe());
        QVERIFY2(mismatch.empty(), mismatch.c_str());
        if (QTest::currentTestFailed())
            QCoreApplication::exit(EXIT_FAILURE);
        else
            QTimer::singleShot(0, [this] { step(); });
    }

    QPlainTextEdit *helpBox() const { return m_session.helpForm()->findChild<QPlainTextEdit *>(u"Text1"_s); }

    // Does `step` as the user does it; returns the box's text before typing into it.
    std::string perform(const click_model::Step &step)
    {
        switch (step.action) {
        case Action::DrawOneBox: m_session.click(QByteArray("Cmd" + QByteArray::number(step.position))); break;
        case Action::DrawAll: m_session.click("Drawall"); break;
        case Action::ClearAll: m_session.click("Clearall"); break;
        case Action::TypeIntoABox: {
            QLineEdit *box = m_session.box(step.position);
            const std::string before = box->text().toStdString();
            box->setCursorPosition(box->text().size());
            QTest::keyClicks(box, QString::fromLatin1(click_model::typedIntoABox));
            return before;
        }
        case Action::PressTab: QTest::keyClick(m_session.loadedForm(), Qt::Key_Tab); break;
        case Action::OpenHelp: m_session.click("HELP"); break;
        case Action::EndLotto: m_session.click("End"); break;
        case Action::CloseThroughFrame: m_session.loadedForm()->close(); break;
        case Action::BackToMain: m_session.click("Back"); break;
        case Action::TypeIntoTheHelpText:
            helpBox()->moveCursor(QTextCursor::End);
            QTest::keyClicks(helpBox(), QString::fromLatin1(click_model::typedIntoTheHelpText));
            break;
        }
        return {};
    }

    click_model::Observed observe() const
    {
        click_model::Observed observed;
        observed.mainLoaded = m_session.mainForm() != nullptr;
        observed.helpLoaded = m_session.helpForm() != nullptr;
        observed.loadedWindows = m_session.program.loadedWindows();
        for (QWidget *window : QApplication::topLevelWidgets())
            observed.visibleWindows += window->isVisible();
        if (observed.mainLoaded)
            for (int position = 1; position <= 6; ++position)
                observed.boxes[static_cast<std::size_t>(position - 1)] = m_session.box(position)->text().toStdString();
        if (observed.helpLoaded)
            observed.helpText = helpBox()->toPlainText().toStdString();
        return observed;
    }

    LottoSession &m_session;
    std::mt19937 &m_choices;
    click_model::Model m_model{QString::fromStdString(expected::helpText()).replace(u"\r\n"_s, u"\n"_s).toStdString()};
    int m_steps = 0;
};

} // namespace

class ClickSequenceModelTest : public QObject {
    Q_OBJECT

private slots:
    void shouldMatchTheModelAfterEveryStep()
    {
        std::mt19937 choices(2026);
        ClockRandomSource random(99u, [] { return std::uint64_t{5}; });
        long steps = 0;
        for (int sequence = 0; sequence < sequences; ++sequence) {
            LottoSession session(random);
            SequenceRun run(session, choices);
            run.run();
            steps += run.steps();
            if (QTest::currentTestFailed())
                QFAIL(qPrintable(u"in sequence %1"_s.arg(sequence)));
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        qInfo("%ld steps in %d sequences", steps, sequences);
    }
};

QTEST_MAIN(ClickSequenceModelTest)
#include "click_sequence_model_test.moc"
