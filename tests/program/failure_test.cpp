// A toolkit operation that fails while a handler runs: the step stops where it stands, the user
// is told once, and the program ends with status 1. Every step of the program that asks the
// toolkit for something is here, so that a front end's tests need only show what it alone does
// with a failure: how it tells the user, and how its process ends.
#include "tests/program/fake_session.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

using namespace lotto;

namespace {

using Operation = Toolkit::Operation;
using Boxes = std::vector<std::string>;

std::string stateOf(const RecordingToolkit::Shown &shown)
{
    return shown.loaded ? (shown.visible ? "visible" : "hidden") : "unloaded";
}

struct StepFailure {
    const char *name;
    const char *before;  // a click that succeeds first, or nullptr
    const char *trigger; // "start", "close" (the loaded window through its frame) or the button clicked
    Operation failing;
    int passing; // calls of that operation in the trigger that succeed before the one that fails
    const char *mainWindow; // left like this
    const char *helpWindow;
    Boxes boxes; // what the six boxes are left holding; none where the main window is not loaded
    const char *told;
};

void PrintTo(const StepFailure &failure, std::ostream *out) { *out << failure.name; }

// A draw without scripted values draws 1 into each box. What the boxes and windows are left
// holding shows where the trigger stopped: at the failing step, nothing of it or after it done.
const Boxes empty{"", "", "", "", "", ""};
const StepFailure stepFailures[] = {
    {"start_load", nullptr, "start", Operation::Load, 0, "unloaded", "unloaded", {}, "Loading window LottoOrvel"},
    {"start_show", nullptr, "start", Operation::Show, 0, "hidden", "unloaded", empty, "Showing window LottoOrvel"},

    {"HelpAbout_hide", nullptr, "HELP", Operation::Hide, 0, "visible", "unloaded", empty, "Hiding window LottoOrvel"},
    {"HelpAbout_unload", nullptr, "HELP", Operation::Unload, 0, "hidden", "unloaded", empty, "Unloading window LottoOrvel"},
    {"HelpAbout_load", nullptr, "HELP", Operation::Load, 0, "unloaded", "unloaded", {}, "Loading window Help1"},
    {"HelpAbout_show", nullptr, "HELP", Operation::Show, 0, "unloaded", "hidden", {}, "Showing window Help1"},
    {"Main_hide", "HELP", "Back", Operation::Hide, 0, "unloaded", "visible", {}, "Hiding window Help1"},
    {"Main_unload", "HELP", "Back", Operation::Unload, 0, "unloaded", "hidden", {}, "Unloading window Help1"},
    {"Main_load", "HELP", "Back", Operation::Load, 0, "unloaded", "unloaded", {}, "Loading window LottoOrvel"},
    {"Main_show", "HELP", "Back", Operation::Show, 0, "hidden", "unloaded", empty, "Showing window LottoOrvel"},

    {"Draw1", nullptr, "Cmd1", Operation::SetText, 0, "visible", "unloaded", empty, "Setting the text of Text1"},
    {"Draw2", nullptr, "Cmd2", Operation::SetText, 0, "visible", "unloaded", empty, "Setting the text of Text2"},
    {"Draw3", nullptr, "Cmd3", Operation::SetText, 0, "visible", "unloaded", empty, "Setting the text of Text3"},
    {"Draw4", nullptr, "Cmd4", Operation::SetText, 0, "visible", "unloaded", empty, "Setting the text of Text4"},
    {"Draw5", nullptr, "Cmd5", Operation::SetText, 0, "visible", "unloaded", empty, "Setting the text of Text5"},
    {"Draw6", nullptr, "Cmd6", Operation::SetText, 0, "visible", "unloaded", empty, "Setting the text of Text6"},

    {"DrawAll_box1", nullptr, "Drawall", Operation::SetText, 0, "visible", "unloaded", {"", "", "", "", "", ""}, "Setting the text of Text1"},
    {"DrawAll_box2", nullptr, "Drawall", Operation::SetText, 1, "visible", "unloaded", {"1", "", "", "", "", ""}, "Setting the text of Text2"},
    {"DrawAll_box3", nullptr, "Drawall", Operation::SetText, 2, "visible", "unloaded", {"1", "1", "", "", "", ""}, "Setting the text of Text3"},
    {"DrawAll_box4", nullptr, "Drawall", Operation::SetText, 3, "visible", "unloaded", {"1", "1", "1", "", "", ""}, "Setting the text of Text4"},
    {"DrawAll_box5", nullptr, "Drawall", Operation::SetText, 4, "visible", "unloaded", {"1", "1", "1", "1", "", ""}, "Setting the text of Text5"},
    {"DrawAll_box6", nullptr, "Drawall", Operation::SetText, 5, "visible", "unloaded", {"1", "1", "1", "1", "1", ""}, "Setting the text of Text6"},

    {"ClearAll_box1", "Drawall", "Clearall", Operation::SetText, 0, "visible", "unloaded", {"1", "1", "1", "1", "1", "1"}, "Setting the text of Text1"},
    {"ClearAll_box2", "Drawall", "Clearall", Operation::SetText, 1, "visible", "unloaded", {" ", "1", "1", "1", "1", "1"}, "Setting the text of Text2"},
    {"ClearAll_box3", "Drawall", "Clearall", Operation::SetText, 2, "visible", "unloaded", {" ", " ", "1", "1", "1", "1"}, "Setting the text of Text3"},
    {"ClearAll_box4", "Drawall", "Clearall", Operation::SetText, 3, "visible", "unloaded", {" ", " ", " ", "1", "1", "1"}, "Setting the text of Text4"},
    {"ClearAll_box5", "Drawall", "Clearall", Operation::SetText, 4, "visible", "unloaded", {" ", " ", " ", " ", "1", "1"}, "Setting the text of Text5"},
    {"ClearAll_box6", "Drawall", "Clearall", Operation::SetText, 5, "visible", "unloaded", {" ", " ", " ", " ", " ", "1"}, "Setting the text of Text6"},

    {"CloseMain_unload", nullptr, "close", Operation::Unload, 0, "visible", "unloaded", empty, "Unloading window LottoOrvel"},
    {"CloseHelp_unload", "HELP", "close", Operation::Unload, 0, "unloaded", "visible", {}, "Unloading window Help1"},
};

class FailureInAStep : public testing::TestWithParam<StepFailure> {};

TEST_P(FailureInAStep, StopsThereTellsTheUserOnceAndEndsWithStatusOne)
{
    const StepFailure &c = GetParam();
    const std::string_view trigger = c.trigger;
    FakeSession session({}, false);
    if (trigger != "start") {
        ASSERT_TRUE(session.program.start());
        if (c.before)
            session.click(c.before);
    }
    session.toolkit.failNext(c.failing, c.passing);
    if (trigger == "start")
        EXPECT_FALSE(session.program.start());
    else if (trigger == "close")
        (session.program.mainWindow().isLoaded() ? static_cast<ProgramWindow &>(session.program.mainWindow())
                                                 : session.program.helpWindow())
            .closeThroughFrame();
    else
        session.click(c.trigger);

    EXPECT_EQ(stateOf(session.screen.shown(session.program.mainWindow())), c.mainWindow);
    EXPECT_EQ(stateOf(session.screen.shown(session.program.helpWindow())), c.helpWindow);
    // The program counts as loaded what the toolkit loaded, not what it asked for.
    EXPECT_EQ(session.program.mainWindow().isLoaded(), std::string_view(c.mainWindow) != "unloaded");
    EXPECT_EQ(session.program.helpWindow().isLoaded(), std::string_view(c.helpWindow) != "unloaded");
    if (!c.boxes.empty()) {
        Boxes shown;
        for (int position = 1; position <= 6; ++position)
            shown.push_back(session.box(position));
        EXPECT_EQ(shown, c.boxes);
    }
    EXPECT_EQ(session.screen.messages, Boxes{std::string("Lotto 2.0 has to end because something went wrong:\n") +
                                             c.told + " failed (injected)"});
    EXPECT_EQ(session.screen.statuses, std::vector<int>{EXIT_FAILURE});
    EXPECT_TRUE(session.program.hasEnded());
    EXPECT_EQ(session.log.back(), "end 1"); // the end is the last thing asked of the toolkit
}

INSTANTIATE_TEST_SUITE_P(EachStep, FailureInAStep, testing::ValuesIn(stepFailures),
                         [](const testing::TestParamInfo<StepFailure> &info) { return std::string(info.param.name); });

TEST(Failure, OfAnEffectTheToolkitChecksIsTreatedAlike)
{
    FakeSession session;
    session.screen.unload(session.program.mainWindow()); // behind the program's back: the window is gone
    session.click("Cmd2");
    ASSERT_EQ(session.screen.messages.size(), 1u);
    EXPECT_NE(session.screen.messages[0].find("Setting the text of Text2 failed"), std::string::npos);
    EXPECT_EQ(session.screen.statuses, std::vector<int>{EXIT_FAILURE});
}

TEST(Failure, EndsTheProgramForGoodNoHandlerRunsAfterIt)
{
    FakeSession session({0.5f});
    session.toolkit.failNext(Operation::Show);
    session.click("HELP");
    session.log.clear();
    session.program.helpWindow().closeThroughFrame();
    session.program.mainWindow().click(session.program.mainWindow().control("Drawall"));
    EXPECT_TRUE(session.log.empty());
    EXPECT_EQ(session.screen.statuses, std::vector<int>{EXIT_FAILURE});
}

} // namespace
