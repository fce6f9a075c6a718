// Thousands of random sequences of clicks, typing, Tab and closes, each step checked against
// a small model of what the program must show: which window is loaded, what each box holds,
// whether the program has ended.
#include "clock_random_source.h"
#include "draw_rules.h"
#include "expected_help_text.h"
#include "lotto_session.h"

#include <QPlainTextEdit>

#include <cstdlib>
#include <optional>
#include <random>
#include <span>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// Plays random actions on a running session and keeps a Model in step with them. SequenceRun::run
// enters the event loop; each step picks a weighted action, which acts on the window and records
// in the Model what should follow, and then check compares the two. A zero timer queues the next
// step, until the step limit, a failed check or an action that ends the program. Every sequence
// gets a new session and Model, while the generator of choices runs on through all of them.
constexpr int sequences = 2000;
constexpr int longestSequence = 40;

enum class Window { Main, Help, Ended };

// What a box must hold: an exact text, or a number drawn from 1 to `bound`.
struct BoxExpectation {
    QString text;
    // Zero selects the exact comparison with `text`; with a positive bound `text` is ignored.
    int bound = 0;

    bool matches(const QString &shown) const
    {
        if (bound == 0)
            return shown == text;
        bool isNumber = false;
        const int number = shown.toInt(&isNumber);
        // Converting back refuses spellings that toInt accepts: with bound 53, "7" matches, but
        // "07" and "54" do not.
        return isNumber && number >= 1 && number <= bound && shown == QString::number(number);
    }
};

// The defaults describe a program just started: main window loaded, six empty boxes. `helpText`
// counts only while the help window is loaded.
struct Model {
    Window window = Window::Main;
    std::array<BoxExpectation, 6> boxes{};
    QString helpText;
};

// Keeps references, so the session and the generator must outlive it. Neither the model nor the
// step count is ever reset, so an object serves one run on a fresh session.
class SequenceRun {
public:
    SequenceRun(LottoSession &session, std::mt19937 &choices) : m_session(session), m_choices(choices) {}

    // Runs steps until the sequence is over or the model says the program ended. Each step is
    // an event of its own, as a user's click is, so an end leaves the loop before the next.
    void run()
    {
        const int status = runUntilProgramEnds([this] { step(); });
        QCOMPARE(status, m_model.window == Window::Ended ? EXIT_SUCCESS : stillRunning);
    }

    int steps() const { return m_steps; }

private:
    // Differs from EXIT_SUCCESS and EXIT_FAILURE, so that run can tell the step limit from the
    // program's own end and from a failed check.
    static constexpr int stillRunning = 7;

    // The distribution includes both its limits, hence count - 1; pick(6) gives 0 to 5, and
    // callers add 1 for a box position.
    int pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(m_choices); }

    void step()
    {
        // Compares the count before raising it: calls 1 to 40 act, and the 41st only leaves the
        // loop.
        if (m_steps++ == longestSequence) {
            QCoreApplication::exit(stillRunning);
            return;
        }
        act();
        if (m_model.window == Window::Ended)
            return; // the loop must return now, with no further step
        check();
        // A failing QCOMPARE returns from check alone, so the failure has to be asked for here to
        // stop the sequence.
        if (QTest::currentTestFailed())
            QCoreApplication::exit(EXIT_FAILURE);
        else
            QTimer::singleShot(0, [this] { step(); });
    }

    struct Action {
        double weight;
        void (SequenceRun::*run)();
    };

    void act()
    {
        // Ends are rare, so that sequences get long enough to switch back and forth.
        static const Action inMain[] = {
            {12, &SequenceRun::drawOneBox}, {3, &SequenceRun::drawAll},  {2, &SequenceRun::clearAll},
            {3, &SequenceRun::typeIntoABox}, {2, &SequenceRun::pressTab}, {2, &SequenceRun::openHelp},
            {1, &SequenceRun::endLotto},     {1, &SequenceRun::closeThroughFrame},
        };
        static const Action inHelp[] = {
            {3, &SequenceRun::backToMain}, {3, &SequenceRun::typeIntoTheHelpText},
            {2, &SequenceRun::pressTab},   {1, &SequenceRun::closeThroughFrame},
        };
        // Anything but Main means Help here, since step queues nothing after an end.
        const std::span<const Action> actions = m_model.window == Window::Main ? std::span<const Action>(inMain)
                                                                                 : std::span<const Action>(inHelp);
        std::vector<double> weights;
        for (const Action &action : actions)
            weights.push_back(action.weight);
        // Weights are relative: those of the main window add up to 26, so drawOneBox comes up 12
        // times in 26 and the two ends together 2 in 26.
        const auto chosen = std::discrete_distribution<std::size_t>(weights.begin(), weights.end())(m_choices);
        (this->*actions[chosen].run)();
    }

    void drawOneBox()
    {
        const int position = pick(6) + 1;
        m_session.click(QByteArray("Cmd" + QByteArray::number(position)));
        // The number drawn is not predicted, only its range.
        m_model.boxes[static_cast<std::size_t>(position - 1)] = {{}, lotto::boundForBox(position)};
    }

    void drawAll()
    {
        m_session.click("Drawall");
        m_model.boxes.fill({{}, 53});
    }

    void clearAll()
    {
        m_session.click("Clearall");
        // A cleared box holds one space, not an empty text, so typing into it afterwards gives "
        // x9".
        m_model.boxes.fill({u" "_s, 0});
    }

    void typeIntoABox()
    {
        const int position = pick(6) + 1;
        QLineEdit *box = m_session.box(position);
        box->setCursorPosition(box->text().size());
        // Taken from the box before the keys are sent, since the model knows only the range of a
        // drawn number. A box showing 27 is from now on expected to hold exactly "27x9".
        m_model.boxes[static_cast<std::size_t>(position - 1)] = {box->text() + u"x9"_s, 0};
        QTest::keyClicks(box, u"x9"_s);
    }

    // Leaves the model alone, so the next check fails if Tab changes a box, the help text or the
    // loaded window.
    void pressTab() { QTest::keyClick(m_session.loadedForm(), Qt::Key_Tab); }

    void openHelp()
    {
        m_session.click("HELP");
        m_model.window = Window::Help;
        // Starts from the fixed text at each opening, so notes typed on an earlier visit must be
        // gone.
        m_model.helpText = m_fixedHelpText;
    }

    void endLotto()
    {
        m_session.click("End");
        m_model.window = Window::Ended;
    }

    void closeThroughFrame()
    {
        m_session.loadedForm()->close();
        m_model.window = Window::Ended;
    }

    void backToMain()
    {
        m_session.click("Back");
        m_model.window = Window::Main;
        // Returning must show empty boxes, whatever was drawn or typed before the switch.
        m_model.boxes.fill({});
    }

    void typeIntoTheHelpText()
    {
        auto *box = m_session.helpForm()->findChild<QPlainTextEdit *>(u"Text1"_s);
        box->moveCursor(QTextCursor::End);
        // Adds up within one visit: typing twice must leave "notenote" at the end.
        m_model.helpText += u"note"_s;
        QTest::keyClicks(box, u"note"_s);
    }

    void check() const
    {
        const bool inMain = m_model.window == Window::Main;
        QCOMPARE(m_session.mainForm() != nullptr, inMain);
        QCOMPARE(m_session.helpForm() != nullptr, !inMain);
        QCOMPARE(m_session.toolkit.loadedWindows(), 1);
        int visibleWindows = 0;
        // The list includes hidden top-level widgets, so only the visible ones are counted.
        for (QWidget *window : QApplication::topLevelWidgets())
            visibleWindows += window->isVisible();
        QCOMPARE(visibleWindows, 1);
        if (inMain) {
            for (int position = 1; position <= 6; ++position)
                QVERIFY2(m_model.boxes[position - 1].matches(m_session.box(position)->text()),
                         qPrintable(u"box %1 shows \"%2\""_s.arg(position).arg(m_session.box(position)->text())));
        } else {
            QCOMPARE(m_session.helpForm()->findChild<QPlainTextEdit *>(u"Text1"_s)->toPlainText(), m_model.helpText);
        }
    }

    LottoSession &m_session;
    std::mt19937 &m_choices;
    Model m_model;
    int m_steps = 0;
    // QPlainTextEdit returns its lines separated by "\n" alone, so the expected text is brought to
    // that form.
    const QString m_fixedHelpText = QString(expectedHelpText).replace(u"\r\n"_s, u"\n"_s);
};

} // namespace

class ClickSequenceModelTest : public QObject {
    Q_OBJECT

private slots:
    void shouldMatchTheModelAfterEveryStep()
    {
        // The fixed seed repeats the same choices on each run, so the sequence number in a failure
        // message leads back to the same clicks.
        std::mt19937 choices(2026);
        lotto::ClockRandomSource random(99u, [] { return std::uint64_t{5}; });
        long steps = 0;
        for (int sequence = 0; sequence < sequences; ++sequence) {
            LottoSession session(random);
            SequenceRun run(session, choices);
            run.run();
            steps += run.steps();
            if (QTest::currentTestFailed())
                QFAIL(qPrintable(u"in sequence %1"_s.arg(sequence)));
            // The event loop that would carry out deleteLater requests has returned by now;
            // sending them here keeps such objects from piling up over the sequences.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        qInfo("%ld steps in %d sequences", steps, sequences);
    }
};

QTEST_MAIN(ClickSequenceModelTest)
#include "click_sequence_model_test.moc"
