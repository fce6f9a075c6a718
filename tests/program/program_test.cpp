// Start-up, the switch between the windows, and the ways the program ends, on a recording toolkit.
#include "tests/support/expected_windows.h"
#include "tests/program/fake_session.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

using namespace lotto;

namespace {

using Log = std::vector<std::string>;

TEST(Program, StartsByLoadingAndShowingTheMainWindowAlone)
{
    FakeSession session;
    ASSERT_TRUE(session.started);
    EXPECT_EQ(session.log, (Log{"load LottoOrvel", "show LottoOrvel"})); // no draw, no reseed
    for (int position = 1; position <= 6; ++position)
        EXPECT_EQ(session.box(position), "") << "box " << position; // empty, not a space
    EXPECT_FALSE(session.program.helpWindow().isLoaded());
}

TEST(Program, SwitchesByHideUnloadLoadShowInBothDirections)
{
    FakeSession session;
    session.log.clear();
    session.click("HELP");
    session.click("Back");
    EXPECT_EQ(session.log, (Log{"hide LottoOrvel", "unload LottoOrvel", "load Help1", "show Help1", //
                                "hide Help1", "unload Help1", "load LottoOrvel", "show LottoOrvel"}));
    EXPECT_TRUE(session.screen.statuses.empty()); // no end in between, where no window was loaded
    EXPECT_EQ(session.program.loadedWindows(), 1);
}

TEST(Program, BringsTheMainWindowBackEmpty)
{
    FakeSession session({0.5f});
    session.click("Drawall");
    session.screen.type(session.program.mainWindow(), "Text2", "typed");
    session.click("HELP");
    session.screen.type(session.program.helpWindow(), "Text1", "notes");
    session.click("Back");
    for (int position = 1; position <= 6; ++position)
        EXPECT_EQ(session.box(position), "") << "box " << position;
    session.click("HELP");
    EXPECT_EQ(session.screen.text(session.program.helpWindow(), "Text1"), expected::helpText());
}

TEST(Program, CarriesTheRandomSequenceAcrossSwitches)
{
    FakeSession session({0.1f, 0.9f});
    session.click("Cmd1");
    EXPECT_EQ(session.box(1), "6");
    session.click("HELP");
    session.click("Back");
    session.click("Cmd1");
    EXPECT_EQ(session.box(1), "48"); // the second value, not the first again
}

// "END Lotto" whatever the main window holds, and the end asked for with the help window up.
TEST(Program, EndsAtOnceWhateverIsLoaded)
{
    struct Case {
        const char *state;
        void (*reach)(FakeSession &);
    };
    const Case cases[] = {
        {"main window as it opens", [](FakeSession &) {}},
        {"numbers and typing", [](FakeSession &s) {
             s.click("Drawall");
             s.screen.type(s.program.mainWindow(), "Text4", "17");
         }},
        {"main window after a round trip", [](FakeSession &s) {
             s.click("HELP");
             s.click("Back");
         }},
        {"help window", [](FakeSession &s) { s.click("HELP"); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.state);
        FakeSession session({0.5f});
        c.reach(session);
        session.log.clear();
        if (session.program.mainWindow().isLoaded())
            session.click("End");
        else
            session.program.end();
        EXPECT_EQ(session.log, Log{"end 0"}); // nothing unloaded or saved first
        session.click(session.program.mainWindow().isLoaded() ? "Drawall" : "Back");
        EXPECT_EQ(session.log, Log{"end 0"}) << "a handler ran after the end";
    }
}

TEST(Program, EndsWhenEitherWindowIsClosedThroughItsFrame)
{
    for (const bool inHelp : {false, true}) {
        SCOPED_TRACE(inHelp ? "help window" : "main window");
        FakeSession session;
        if (inHelp)
            session.click("HELP");
        ProgramWindow &window = inHelp ? static_cast<ProgramWindow &>(session.program.helpWindow()) : session.program.mainWindow();
        session.log.clear();
        window.closeThroughFrame();
        EXPECT_EQ(session.log, (Log{std::string("unload ") + window.name(), "end 0"})); // the main window does not come back
        EXPECT_EQ(session.program.loadedWindows(), 0);
        EXPECT_TRUE(session.program.hasEnded());
    }
}

// A front end's forms, as the program windows hold them: each counts itself while it exists, and
// the toolkit either takes a form back at Unload, to free it later, or leaves it.
class FormMakingToolkit final : public Toolkit {
public:
    struct CountedForm final : Form {
        explicit CountedForm(int &existing) : m_existing(existing) { ++m_existing; }
        ~CountedForm() override { --m_existing; }
        int &m_existing;
    };

    FormMakingToolkit(Toolkit &screen, bool takesBack) : m_screen(screen), m_takesBack(takesBack) {}

    std::unique_ptr<Form> load(ProgramWindow &window) override
    {
        m_screen.load(window);
        return std::make_unique<CountedForm>(existing);
    }
    void show(ProgramWindow &window) override { m_screen.show(window); }
    void hide(ProgramWindow &window) override { m_screen.hide(window); }
    void unload(ProgramWindow &window) override
    {
        m_screen.unload(window);
        if (m_takesBack)
            taken.push_back(window.takeOnScreen());
    }
    void setText(ProgramWindow &window, std::size_t control, std::string_view text) override
    {
        m_screen.setText(window, control, text);
    }
    void tellFailure(const std::string &message) override { m_screen.tellFailure(message); }
    void end(int status) override { m_screen.end(status); }

    int existing = 0;
    std::vector<std::unique_ptr<Form>> taken;

private:
    Toolkit &m_screen;
    bool m_takesBack;
};

TEST(Program, HoldsEachLoadedWindowsFormUntilItsUnloadFreesItOrTheToolkitTakesItBack)
{
    for (const bool takesBack : {false, true}) {
        SCOPED_TRACE(takesBack ? "taken back" : "left");
        EventLog log;
        ScriptedRandomSource random(log, {});
        RecordingToolkit screen(log);
        FormMakingToolkit forms(screen, takesBack);
        FailureInjection toolkit(forms);
        Program program(toolkit, random);
        MainWindow &main = program.mainWindow();
        ASSERT_TRUE(program.start());
        EXPECT_NE(main.onScreen(), nullptr);
        EXPECT_EQ(program.helpWindow().onScreen(), nullptr);

        main.click(main.control("HELP"));
        EXPECT_EQ(main.onScreen(), nullptr);
        EXPECT_NE(program.helpWindow().onScreen(), nullptr);
        EXPECT_EQ(forms.taken.size(), takesBack ? 1u : 0u);
        EXPECT_EQ(forms.existing, takesBack ? 2 : 1);

        // An unload that fails leaves the form where it was, freed by nobody under the handler.
        toolkit.failNext(Toolkit::Operation::Unload);
        program.helpWindow().click(program.helpWindow().control("Back"));
        EXPECT_TRUE(program.hasEnded());
        EXPECT_NE(program.helpWindow().onScreen(), nullptr);
        EXPECT_EQ(forms.existing, takesBack ? 2 : 1);
    }
}

} // namespace
