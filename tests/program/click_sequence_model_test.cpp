// A hundred thousand random sequences of clicks, typing and closes on a recording toolkit, each
// step checked against the model of what the program must show.
#include "draw/clock_random_source.h"
#include "tests/support/click_sequence_model.h"
#include "tests/support/expected_windows.h"
#include "tests/program/fake_session.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

using namespace lotto;

namespace {

using click_model::Action;

constexpr int sequences = 100'000;
// An upper limit: a sequence stops sooner when a step ends the program.
constexpr int longestSequence = 40;

// Stands between the model and the program: it turns a model step into a click, a typed text or a
// close, and turns the resulting screen back into the form the model compares.
class FakeDriver {
public:
    FakeDriver(RecordingToolkit &screen, Program &program) : m_screen(screen), m_program(program) {}

    // Does `step` as a front end reports it; returns the box's text before typing into it.
    std::string perform(const click_model::Step &step)
    {
        MainWindow &main = m_program.mainWindow();
        HelpWindow &help = m_program.helpWindow();
        const std::string box = "Text" + std::to_string(step.position);
        switch (step.action) {
        case Action::DrawOneBox: main.click(main.control("Cmd" + std::to_string(step.position))); break;
        case Action::DrawAll: main.click(main.control("Drawall")); break;
        case Action::ClearAll: main.click(main.control("Clearall")); break;
        case Action::TypeIntoABox: {
            // Has to be read before the typing changes it, because the model is given the earlier
            // text along with the step.
            std::string before = m_screen.text(main, box);
            m_screen.type(main, box, click_model::typedIntoABox);
            return before;
        }
        case Action::PressTab: break; // focus belongs to the front ends
        case Action::OpenHelp: main.click(main.control("HELP")); break;
        case Action::EndLotto: main.click(main.control("End")); break;
        // The cast gives both branches of the conditional the common base type, without which the
        // two window classes would not combine. Whichever window is loaded gets the close.
        case Action::CloseThroughFrame:
            (main.isLoaded() ? static_cast<ProgramWindow &>(main) : help).closeThroughFrame();
            break;
        case Action::BackToMain: help.click(help.control("Back")); break;
        case Action::TypeIntoTheHelpText: m_screen.type(help, "Text1", click_model::typedIntoTheHelpText); break;
        }
        // Steps other than typing into a box have no earlier text to report.
        return {};
    }

    click_model::Observed observe() const
    {
        click_model::Observed observed;
        // The toolkit and the program must both say the window is loaded. If they disagree it is
        // reported as not loaded, which the model can then tell from what it expects.
        observed.mainLoaded = m_screen.shown(m_program.mainWindow()).loaded && m_program.mainWindow().isLoaded();
        observed.helpLoaded = m_screen.shown(m_program.helpWindow()).loaded && m_program.helpWindow().isLoaded();
        observed.loadedWindows = m_program.loadedWindows();
        observed.visibleWindows = m_screen.visibleWindows();
        // Texts are read only from a loaded window; otherwise the boxes keep their initial values.
        if (observed.mainLoaded)
            for (int position = 1; position <= 6; ++position)
                observed.boxes[static_cast<std::size_t>(position - 1)] =
                    m_screen.text(m_program.mainWindow(), "Text" + std::to_string(position));
        if (observed.helpLoaded)
            observed.helpText = m_screen.text(m_program.helpWindow(), "Text1");
        return observed;
    }

private:
    RecordingToolkit &m_screen;
    Program &m_program;
};

TEST(ClickSequenceModel, MatchesAfterEveryStepOfManySequences)
{
    // Fixed seeds for the choices and the draws make a failure repeatable. Both generators live
    // outside the loop and carry their state from one sequence to the next, so a failing sequence
    // comes back only when those before it are run too.
    std::mt19937 choices(2026);
    ClockRandomSource random(99u, [] { return std::uint64_t{5}; });
    long steps = 0;
    for (int sequence = 0; sequence < sequences; ++sequence) {
        // A new log, screen and program for every sequence, so nothing shown or loaded is left
        // over from the last one.
        EventLog log;
        RecordingToolkit screen(log);
        Program program(screen, random);
        ASSERT_TRUE(program.start());
        FakeDriver driver(screen, program);
        click_model::Model model(expected::helpText());
        for (int step = 0; step < longestSequence && model.window() != click_model::Window::Ended; ++step, ++steps) {
            const click_model::Step chosen = model.choose(choices);
            // The argument is evaluated first, so the program acts before the model moves on.
            model.apply(chosen, driver.perform(chosen));
            // An ended program has no windows left to compare; the checks after the loop take
            // over. Leaving here skips the increment, so the ending step is not in the printed
            // total.
            if (model.window() == click_model::Window::Ended)
                break;
            const std::string mismatch = model.mismatch(driver.observe());
            ASSERT_TRUE(mismatch.empty()) << mismatch << ", sequence " << sequence << ", step " << step;
        }
        const bool ended = model.window() == click_model::Window::Ended;
        ASSERT_EQ(program.hasEnded(), ended) << "sequence " << sequence;
        // Exactly one exit status if the sequence ended the program, and none if it merely ran out
        // of steps.
        ASSERT_EQ(screen.statuses, ended ? std::vector<int>{EXIT_SUCCESS} : std::vector<int>{}) << "sequence " << sequence;
        // The message is read only when the assertion fails, so front() is not called on an empty
        // list.
        ASSERT_TRUE(screen.messages.empty()) << screen.messages.front();
    }
    std::printf("%ld steps in %d sequences\n", steps, sequences);
}

} // namespace
