// A toolkit operation that fails while a handler runs: the step stops where it stands, the user
// is told once, and the program ends with status 1.
#include "fake_session.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ostream>
#include <string>

using namespace lotto;

namespace {

using Operation = Toolkit::Operation;

std::string stateOf(const RecordingToolkit::Shown &shown)
{
    return shown.loaded ? (shown.visible ? "visible" : "hidden") : "unloaded";
}

struct SwitchFailure {
    const char *name;   // the button's caption, then the step that fails
    const char *button; // "HELP" switches to the help window, "Back" to the main one
    Operation failing;
    const char *mainWindow; // left like this
    const char *helpWindow;
    const char *told;
};

// What is left shows that the steps run as hide, unload, load, show, and stop at the one that fails.
const SwitchFailure switchFailures[] = {
    {"HelpAbout_hide", "HELP", Operation::Hide, "visible", "unloaded", "Hiding window LottoOrvel failed (injected)"},
    {"HelpAbout_unload", "HELP", Operation::Unload, "hidden", "unloaded", "Unloading window LottoOrvel failed (injected)"},
    {"HelpAbout_load", "HELP", Operation::Load, "unloaded", "unloaded", "Loading window Help1 failed (injected)"},
    {"HelpAbout_show", "HELP", Operation::Show, "unloaded", "hidden", "Showing window Help1 failed (injected)"},
    {"Main_hide", "Back", Operation::Hide, "unloaded", "visible", "Hiding window Help1 failed (injected)"},
    {"Main_unload", "Back", Operation::Unload, "unloaded", "hidden", "Unloading window Help1 failed (injected)"},
    {"Main_load", "Back", Operation::Load, "unloaded", "unloaded", "Loading window LottoOrvel failed (injected)"},
    {"Main_show", "Back", Operation::Show, "hidden", "unloaded", "Showing window LottoOrvel failed (injected)"},
};

void PrintTo(const SwitchFailure &failure, std::ostream *out) { *out << failure.name; }

class FailureInASwitch : public testing::TestWithParam<SwitchFailure> {};

TEST_P(FailureInASwitch, StopsThereTellsTheUserAndEndsWithStatusOne)
{
    const SwitchFailure &c = GetParam();
    FakeSession session;
    if (std::string_view(c.button) == "Back")
        session.click("HELP");
    session.toolkit.failNext(c.failing);
    session.click(c.button);
    EXPECT_EQ(stateOf(session.screen.shown(session.program.lottoOrvel())), c.mainWindow);
    EXPECT_EQ(stateOf(session.screen.shown(session.program.help1())), c.helpWindow);
    EXPECT_EQ(session.screen.messages,
              std::vector<std::string>{std::string("Lotto 2.0 has to end because something went wrong:\n") + c.told});
    EXPECT_EQ(session.screen.statuses, std::vector<int>{EXIT_FAILURE});
    EXPECT_TRUE(session.program.hasEnded());
}

INSTANTIATE_TEST_SUITE_P(EachStep, FailureInASwitch, testing::ValuesIn(switchFailures),
                         [](const testing::TestParamInfo<SwitchFailure> &info) { return std::string(info.param.name); });

TEST(Failure, InSettingABoxStopsTheDrawThere)
{
    FakeSession session({0.5f, 0.5f});
    session.click("Cmd1");
    session.log.clear();
    session.toolkit.failNext(Operation::SetText);
    session.click("Drawall");
    EXPECT_EQ(session.log, (std::vector<std::string>{"reseed", "next", "tell the user", "end 1"})); // box 2 is never drawn
    EXPECT_EQ(session.box(1), "27"); // as the earlier draw left it
    ASSERT_EQ(session.screen.messages.size(), 1u);
    EXPECT_NE(session.screen.messages[0].find("Setting the text of Text1 failed"), std::string::npos);
}

TEST(Failure, OfAnEffectTheToolkitChecksIsTreatedAlike)
{
    FakeSession session;
    session.screen.unload(session.program.lottoOrvel()); // behind the program's back: the window is gone
    session.click("Cmd2");
    ASSERT_EQ(session.screen.messages.size(), 1u);
    EXPECT_NE(session.screen.messages[0].find("Setting the text of Text2 failed"), std::string::npos);
    EXPECT_EQ(session.screen.statuses, std::vector<int>{EXIT_FAILURE});
}

TEST(Failure, OfTheFirstLoadMeansNoStart)
{
    EventLog log;
    ScriptedRandomSource random(log, {});
    RecordingToolkit screen(log);
    FailureInjection toolkit(screen);
    Program program(toolkit, random);
    toolkit.failNext(Operation::Load);
    EXPECT_FALSE(program.start());
    EXPECT_EQ(log, (std::vector<std::string>{"tell the user", "end 1"}));
    EXPECT_FALSE(program.lottoOrvel().isLoaded());
}

TEST(Failure, EndsTheProgramForGoodNoHandlerRunsAfterIt)
{
    FakeSession session({0.5f});
    session.toolkit.failNext(Operation::Show);
    session.click("HELP");
    session.log.clear();
    session.program.help1().closeThroughFrame();
    session.program.lottoOrvel().click(session.program.lottoOrvel().control("Drawall"));
    EXPECT_TRUE(session.log.empty());
    EXPECT_EQ(session.screen.statuses, std::vector<int>{EXIT_FAILURE});
}

} // namespace
