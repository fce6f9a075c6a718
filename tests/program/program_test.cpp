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
    // The constructor has already started the program, so the log holds the two start-up entries.
    // Clearing it leaves the eight entries of the round trip alone to be compared.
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
    // Drawn numbers, typing in a box and typing in the help text are all put in place first, so
    // that a window which kept its old contents through a switch would show them.
    session.screen.type(session.program.mainWindow(), "Text2", "typed");
    session.click("HELP");
    session.screen.type(session.program.helpWindow(), "Text1", "notes");
    session.click("Back");
    for (int position = 1; position <= 6; ++position)
        EXPECT_EQ(session.box(position), "") << "box " << position;
    // Help is opened a second time because its text was altered the first time: "notes" must be
    // gone and the original text back.
    session.click("HELP");
    EXPECT_EQ(session.screen.text(session.program.helpWindow(), "Text1"), expected::helpText());
}

TEST(Program, CarriesTheRandomSequenceAcrossSwitches)
{
    FakeSession session({0.1f, 0.9f});
    // 0.1 comes out as 6 and 0.9 as 48. A round trip that restarted the sequence would put 6 in
    // the box again.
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
        // Brings a fresh session into the state; the lambdas capture nothing, so each converts to
        // this plain function pointer.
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
        // A new session for each case, since a program that has ended cannot serve the next one.
        FakeSession session({0.5f});
        c.reach(session);
        session.log.clear();
        // The help window is left by "Back" and the End button belongs to the main window, so with
        // help up the program is asked directly.
        if (session.program.mainWindow().isLoaded())
            session.click("End");
        else
            session.program.end();
        EXPECT_EQ(session.log, Log{"end 0"}); // nothing unloaded or saved first
        // The end leaves the window loaded, so a click can still reach it. If its handler ran, a
        // draw or the hiding of Help1 would add to the log.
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
        // The two window classes differ, so one branch is cast to the base class to give the
        // conditional a common type.
        ProgramWindow &window = inHelp ? static_cast<ProgramWindow &>(session.program.helpWindow()) : session.program.mainWindow();
        session.log.clear();
        window.closeThroughFrame();
        EXPECT_EQ(session.log, (Log{std::string("unload ") + window.name(), "end 0"})); // the main window does not come back
        EXPECT_EQ(session.program.loadedWindows(), 0);
        EXPECT_TRUE(session.program.hasEnded());
    }
}

// A front end's forms, as the program windows hold them: each logs when it is freed.
class FreeLoggingToolkit final : public Toolkit {
public:
    FreeLoggingToolkit(Toolkit &screen, EventLog &log) : m_screen(screen), m_log(log) {}

    std::unique_ptr<Form> load(ProgramWindow &window) override
    {
        // The wrapped toolkit logs the load itself; the wrapper around its form adds only the
        // "free" entry.
        return std::make_unique<FreeLoggingForm>(m_screen.load(window), window.name(), m_log);
    }
    void tellFailure(const std::string &message) override { m_screen.tellFailure(message); }
    void end(int status) override { m_screen.end(status); }

private:
    struct FreeLoggingForm final : Form {
        FreeLoggingForm(std::unique_ptr<Form> form, std::string name, EventLog &log)
            : form(std::move(form)), name(std::move(name)), log(log)
        {
        }
        // Runs before the members are destroyed, so the entry precedes the release of the wrapped
        // form. The log must outlive every form.
        ~FreeLoggingForm() override { log.push_back("free " + name); }
        void show() override { form->show(); }
        void hide() override { form->hide(); }
        void setText(std::size_t box, std::string_view text) override { form->setText(box, text); }
        void unload() override { form->unload(); }

        std::unique_ptr<Form> form;
        std::string name;
        EventLog &log;
    };

    Toolkit &m_screen;
    EventLog &m_log;
};

TEST(Program, HoldsEachLoadedWindowsFormAndFreesItOnceItIsUnloaded)
{
    // Order matters: locals are destroyed in reverse, so the program goes first, and the help form
    // it still holds at the end can write to a living log.
    EventLog log;
    ScriptedRandomSource random(log, {});
    RecordingToolkit screen(log);
    FreeLoggingToolkit forms(screen, log);
    // Outermost, so an injected failure stops the call before it reaches the forms or the
    // recording toolkit.
    FailureInjection toolkit(forms);
    Program program(toolkit, random);
    MainWindow &main = program.mainWindow();
    HelpWindow &help = program.helpWindow();
    ASSERT_TRUE(program.start());
    EXPECT_TRUE(main.isLoaded());
    EXPECT_FALSE(help.isLoaded());

    log.clear();
    main.click(main.control("HELP"));
    // "free" stands between the unload and the next load: the old form is gone before the new
    // window gets its own.
    EXPECT_EQ(log, (Log{"hide LottoOrvel", "unload LottoOrvel", "free LottoOrvel", "load Help1", "show Help1"}));
    EXPECT_FALSE(main.isLoaded());
    EXPECT_TRUE(help.isLoaded());

    // An unload that fails leaves the form where it was, loaded and held.
    toolkit.failNext(Toolkit::Operation::Unload);
    log.clear();
    help.click(help.control("Back"));
    EXPECT_TRUE(program.hasEnded());
    EXPECT_TRUE(help.isLoaded());
    // The hide succeeds and the unload fails, so neither "unload Help1" nor "free Help1" appears,
    // the main window is not loaded, and the status is 1 instead of 0.
    EXPECT_EQ(log, (Log{"hide Help1", "tell the user", "end 1"}));
}

} // namespace
