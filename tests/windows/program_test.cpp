// Start-up, the switch between the windows, and the ways the program ends, on a recording toolkit.
#include "expected_windows.h"
#include "fake_session.h"

#include <gtest/gtest.h>

#include <cstdlib>

using namespace lotto;

namespace {

using Log = std::vector<std::string>;

// The fatal assertion comes first, so a failed start stops the test before the log and boxes are
// examined.
TEST(Program, StartsByLoadingAndShowingTheMainWindowAlone)
{
    FakeSession session;
    ASSERT_TRUE(session.started);
    EXPECT_EQ(session.log, (Log{"load LottoOrvel", "show LottoOrvel"})); // no draw, no reseed
    for (int position = 1; position <= 6; ++position)
        EXPECT_EQ(session.box(position), "") << "box " << position; // empty, not a space
    EXPECT_FALSE(session.program.help1().isLoaded());
}

TEST(Program, SwitchesByHideUnloadLoadShowInBothDirections)
{
    FakeSession session;
    // Start-up has already written to the log by now, so tests of later steps clear it before they
    // act.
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
    // Typed after the draw, so the main window holds both drawn and typed content when it is left.
    session.screen.type(session.program.lottoOrvel(), "Text2", "typed");
    session.click("HELP");
    // Changes the help text too, so the second visit below shows whether the window is rebuilt
    // with its original text.
    session.screen.type(session.program.help1(), "Text1", "notes");
    session.click("Back");
    for (int position = 1; position <= 6; ++position)
        EXPECT_EQ(session.box(position), "") << "box " << position;
    session.click("HELP");
    EXPECT_EQ(session.screen.text(session.program.help1(), "Text1"), expected::helpText());
}

TEST(Program, CarriesTheRandomSequenceAcrossSwitches)
{
    // Two different values tell a continued sequence from a restarted one: 0.1 draws 6 and 0.9
    // draws 48, so a restart would show 6 again.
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
        // A plain function pointer is enough, because the lambdas below capture nothing.
        void (*reach)(FakeSession &);
    };
    const Case cases[] = {
        {"main window as it opens", [](FakeSession &) {}},
        {"numbers and typing", [](FakeSession &s) {
             s.click("Drawall");
             s.screen.type(s.program.lottoOrvel(), "Text4", "17");
         }},
        {"main window after a round trip", [](FakeSession &s) {
             s.click("HELP");
             s.click("Back");
         }},
        {"help window", [](FakeSession &s) { s.click("HELP"); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.state);
        // A fresh session for each case, since an ended program cannot be used for the next one.
        FakeSession session({0.5f});
        c.reach(session);
        session.log.clear();
        // The "End" button is on the main window, so with the help window up the end is requested
        // from the program directly.
        if (session.program.lottoOrvel().isLoaded())
            session.click("End");
        else
            session.program.end();
        EXPECT_EQ(session.log, Log{"end 0"}); // nothing unloaded or saved first
        // The end unloads nothing, so the window that was up still has a control to click. The log
        // must keep its single entry.
        session.click(session.program.lottoOrvel().isLoaded() ? "Drawall" : "Back");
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
        // The two windows are of different classes, so one branch is cast to the base class to
        // give the conditional a common type. The reference then binds to the program's own
        // window, not a copy.
        WindowClass &window = inHelp ? static_cast<WindowClass &>(session.program.help1()) : session.program.lottoOrvel();
        session.log.clear();
        window.closeThroughFrame();
        // Unlike the "End" button, closing the frame unloads the window first, and the program
        // ends because none is left.
        EXPECT_EQ(session.log, (Log{std::string("unload ") + window.name(), "end 0"})); // the main window does not come back
        EXPECT_EQ(session.program.loadedWindows(), 0);
        EXPECT_TRUE(session.program.hasEnded());
    }
}

} // namespace
