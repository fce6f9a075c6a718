// What the Win32 front end does with a failure: a box that does not take the text set fails the
// draw, the user is told in a message box, and the program ends with status 1, whether a window
// is still up or none is left, and before the message loop has begun. Where each step of the
// program stops on a failure is the shared tests' (tests/program/failure_test.cpp).
#include "tests/support/scripted_fakes.h"
#include "tests/win32/win32_session.h"

#include <gtest/gtest.h>

#include <commctrl.h>

#include <cstdlib>
#include <string>

using namespace lotto;

namespace {

using Operation = Toolkit::Operation;

// A box that takes no text: Windows answers WM_SETTEXT and EM_REPLACESEL, yet the box shows
// nothing new.
LRESULT CALLBACK refuseText(HWND box, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR)
{
    if (message == WM_SETTEXT || message == EM_REPLACESEL)
        return TRUE;
    return DefSubclassProc(box, message, wParam, lParam);
}

TEST(ToolkitFailures, EndTheProgramWhenABoxDoesNotShowTheTextJustSet)
{
    EventLog log;
    ScriptedRandomSource random(log, {0.5f, 0.5f});
    Win32Session session(random);
    ASSERT_TRUE(SetWindowSubclass(session.control("Text1"), refuseText, 1, 0));
    MessageBoxReader reader;
    session.click("Drawall");
    EXPECT_EQ(MessageBoxReader::s_caption, L"Lotto 2.0");
    EXPECT_NE(MessageBoxReader::s_text.find(L"Setting the text of Text1 failed"), std::wstring::npos)
        << toUtf8(MessageBoxReader::s_text);
    EXPECT_EQ(session.endedWith, EXIT_FAILURE);
    EXPECT_EQ(session.text("Text2"), L""); // nothing ran after the failure
}

// "Help/About" with the help window failing to load: the main window is gone by then, and the
// message box is the only window.
TEST(ToolkitFailures, TellTheUserAndEndWithStatusOneWithNoWindowLeft)
{
    EventLog log;
    ScriptedRandomSource random(log, {});
    Win32Session session(random);
    ASSERT_TRUE(session.started);
    MessageBoxReader reader;
    session.toolkit.failNext(Operation::Load);
    session.click("HELP");
    EXPECT_NE(MessageBoxReader::s_text.find(L"Loading window Help1 failed"), std::wstring::npos)
        << toUtf8(MessageBoxReader::s_text);
    EXPECT_EQ(session.endedWith, EXIT_FAILURE);
    EXPECT_EQ(session.form(session.program.mainWindow()), nullptr);
    EXPECT_EQ(session.form(session.program.helpWindow()), nullptr);
}

TEST(ToolkitFailures, KeepTheProgramFromStartingWhenTheMainWindowCannotBeLoaded)
{
    EventLog log;
    ScriptedRandomSource random(log, {});
    Win32Toolkit win32(GetModuleHandleW(nullptr));
    FailureInjection toolkit(win32);
    Program program(toolkit, random);
    toolkit.failNext(Operation::Load);
    MessageBoxReader reader;
    EXPECT_FALSE(program.start());
    EXPECT_NE(MessageBoxReader::s_text.find(L"Loading window LottoOrvel failed"), std::wstring::npos)
        << toUtf8(MessageBoxReader::s_text);
    EXPECT_EQ(win32.form(program.mainWindow()), nullptr);
}

} // namespace
