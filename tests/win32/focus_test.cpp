// Where the keyboard focus is, and where Tab takes it, as lotto.exe's message loop handles the
// keys: in the first box at start and after "Main", through the controls in the focus order of
// the tables, out of the help box rather than into its text, into a box clicked twice at once,
// and back where it was when the window is activated again.
#include "tests/support/expected_windows.h"
#include "tests/support/scripted_fakes.h"
#include "tests/win32/win32_session.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace lotto;

namespace {

class Focus : public testing::Test {
protected:
    EventLog m_log;
    ScriptedRandomSource m_random{m_log, {}};
    Win32Session m_session{m_random};

    // The name of the control with the focus, or what holds it instead.
    std::string focused() const
    {
        HWND focus = GetFocus();
        const ProgramWindow &window = m_session.loadedWindow();
        for (const Control &control : window.description().controls)
            if (m_session.control(control.name) == focus)
                return control.name;
        return focus ? "a window of no control" : "nothing";
    }

    // Tab pressed, as the message loop gets it from the keyboard.
    void pressTab()
    {
        MSG tab{GetFocus(), WM_KEYDOWN, VK_TAB, 0, GetTickCount(), {}};
        m_session.win32.dispatch(tab);
        m_session.pump();
    }

    std::vector<std::string> tabbedThrough(int presses)
    {
        std::vector<std::string> seen;
        for (int i = 0; i < presses; ++i) {
            pressTab();
            seen.push_back(focused());
        }
        return seen;
    }

    // The Tab order of `window` from its second control, round to the first again.
    static std::vector<std::string> tabbingFromTheFirst(const char *window)
    {
        std::vector<std::string> order = expected::tabOrder(window);
        std::rotate(order.begin(), order.begin() + 1, order.end());
        return order;
    }
};

TEST_F(Focus, StartsInTheFirstBoxAndTabGoesThroughTheFocusOrderAndRoundAgain)
{
    EXPECT_EQ(focused(), expected::tabOrder("LottoOrvel").front());
    const std::vector<std::string> order = tabbingFromTheFirst("LottoOrvel");
    EXPECT_EQ(tabbedThrough(static_cast<int>(order.size())), order);
}

TEST_F(Focus, TabLeavesTheHelpBoxForMainAndComesBack)
{
    m_session.click("HELP");
    EXPECT_EQ(focused(), expected::tabOrder("Help1").front());
    const std::vector<std::string> order = tabbingFromTheFirst("Help1");
    EXPECT_EQ(tabbedThrough(static_cast<int>(order.size())), order);
}

TEST_F(Focus, IsInTheFirstBoxAgainWhenMainBringsTheMainWindowBack)
{
    pressTab();
    m_session.click("HELP");
    m_session.click("Back");
    EXPECT_EQ(focused(), "Text1");
}

// A click on the middle of `control`, as the mouse makes it.
void clickOn(HWND control)
{
    RECT at{};
    GetWindowRect(control, &at);
    SetCursorPos((at.left + at.right) / 2, (at.top + at.bottom) / 2);
    INPUT click[2] = {};
    click[0].type = click[1].type = INPUT_MOUSE;
    click[0].mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
    click[1].mi.dwFlags = MOUSEEVENTF_LEFTUP;
    SendInput(2, click, sizeof(INPUT));
}

TEST_F(Focus, GoesToABoxClickedAgainAtOnceAfterTabTookItAway)
{
    clickOn(m_session.control("Text3"));
    m_session.pump();
    ASSERT_EQ(focused(), "Text3");
    pressTab();
    ASSERT_EQ(focused(), "Text4");
    clickOn(m_session.control("Text3")); // the system makes this second click a double click
    m_session.pump();
    EXPECT_EQ(focused(), "Text3");
}

TEST_F(Focus, ComesBackToWhereItWasWhenTheWindowIsActivatedAgain)
{
    tabbedThrough(3);
    ASSERT_EQ(focused(), "Text3");
    HWND other = CreateWindowExW(0, L"Static", L"another program's window", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 600, 0,
                                 200, 100, nullptr, nullptr, nullptr, nullptr);
    ASSERT_TRUE(other);
    SetActiveWindow(other);
    m_session.pump();
    EXPECT_NE(GetFocus(), m_session.control("Text3"));
    SetActiveWindow(m_session.mainForm().window());
    m_session.pump();
    EXPECT_EQ(focused(), "Text3");
    DestroyWindow(other);
}

} // namespace
