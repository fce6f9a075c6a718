// What the Win32 front end does to windows beyond the toolkit's operations: a switch destroys
// the window it leaves rather than hiding it; resizing repaints only what it uncovers, which is
// why nothing flickers; a change of DPI scales the window and everything in it, the picture
// drawn from the rendering of the new DPI; each rendering comes out of the resources whole.
#include "frontends/win32/background_picture.h"
#include "frontends/win32/form_resources.h"
#include "tests/support/expected_windows.h"
#include "tests/support/scripted_fakes.h"
#include "tests/win32/win32_session.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace lotto;

namespace {

class Windows : public testing::Test {
protected:
    EventLog m_log;
    ScriptedRandomSource m_random{m_log, {}};
    Win32Session m_session{m_random};
};

TEST_F(Windows, SwitchDestroysTheWindowItLeavesAndMakesTheOtherAfresh)
{
    HWND firstMain = m_session.mainForm().window();
    SetWindowTextW(m_session.control("Text2"), L"typed");
    m_session.click("HELP");
    EXPECT_FALSE(IsWindow(firstMain));
    ASSERT_TRUE(m_session.form(m_session.program.helpWindow()));
    EXPECT_TRUE(IsWindowVisible(m_session.helpForm().window()));
    SetWindowTextW(m_session.control("Text1"), L"typed into the help");
    HWND help = m_session.helpForm().window();

    m_session.click("Back");
    EXPECT_FALSE(IsWindow(help));
    EXPECT_TRUE(IsWindowVisible(m_session.mainForm().window()));
    EXPECT_EQ(m_session.text("Text2"), L"");
    m_session.click("HELP");
    EXPECT_EQ(m_session.text("Text1").substr(0, 14), L"This is progra");
}

TEST_F(Windows, WideningRepaintsOnlyTheStripItUncovers)
{
    HWND main = m_session.mainForm().window();
    UpdateWindow(main);
    RECT frame{};
    GetWindowRect(main, &frame);
    RECT client{};
    GetClientRect(main, &client);
    const int widening = client.right / 10;
    SetWindowPos(main, nullptr, 0, 0, frame.right - frame.left + widening, frame.bottom - frame.top,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    RECT toPaint{};
    ASSERT_TRUE(GetUpdateRect(main, &toPaint, FALSE));
    EXPECT_EQ(toPaint.left, client.right);
    EXPECT_EQ(toPaint.right, client.right + widening);
    EXPECT_EQ(toPaint.top, 0);
    EXPECT_EQ(toPaint.bottom, client.bottom);
    EXPECT_FALSE(GetUpdateRect(m_session.control("Text1"), nullptr, FALSE)); // the controls stay as drawn
}

TEST_F(Windows, ScalesWithTheDpiWhenTheSystemChangesIt)
{
    const Win32Form &main = m_session.mainForm();
    const int dpi = main.dpi() * 3 / 4; // smaller, so that it fits the screen; at 144 dpi halves round up
    const auto at = [dpi](int pixelsAt96) { return static_cast<LONG>(std::lround(pixelsAt96 * dpi / 96.0)); };
    RECT frame{};
    GetWindowRect(main.window(), &frame);
    SendMessageW(main.window(), WM_DPICHANGED, MAKEWPARAM(dpi, dpi), reinterpret_cast<LPARAM>(&frame));
    RECT client{};
    GetClientRect(main.window(), &client);
    const expected::Place window = expected::window("LottoOrvel").place;
    EXPECT_EQ(client.right, at(window.width));
    EXPECT_EQ(client.bottom, at(window.height));
    RECT box{};
    GetWindowRect(m_session.control("Text6"), &box);
    MapWindowPoints(nullptr, main.window(), reinterpret_cast<POINT *>(&box), 2);
    const expected::Place text6 = expected::control("LottoOrvel", "Text6").place;
    EXPECT_EQ(box.left, at(text6.left));
    EXPECT_EQ(box.right - box.left, at(text6.width));
    LOGFONTW font{};
    GetObjectW(reinterpret_cast<HFONT>(SendMessageW(m_session.control("Label1"), WM_GETFONT, 0, 0)), sizeof font, &font);
    EXPECT_EQ(-font.lfHeight, at(19)); // 14.25 pt
}

// Each window draws the rendering of its DPI, the smallest not below its scale, and takes the
// one of the new DPI when the system changes it: the 150 % one at 120 and 144 dpi, the 200 % one
// at 192. A rendering is decoded the first time a window shows it and never before, so that at
// 96 dpi the larger ones cost nothing.
TEST_F(Windows, DrawsTheRenderingOfItsDpiDecodedOnlyWhenShown)
{
    const int started = m_session.mainForm().dpi();
    const int startPercent = started <= 96 ? 100 : started <= 144 ? 150 : 200;
    m_session.click("HELP");
    m_session.click("Back");
    const FormResources &resources = m_session.win32.resources();
    for (const BackgroundRendering &rendering : backgroundRenderings) {
        SCOPED_TRACE(rendering.percent);
        EXPECT_EQ(resources.decoded(rendering), rendering.percent == startPercent);
    }
    EXPECT_EQ(m_session.mainForm().pictureRendering().percent, startPercent);

    const struct {
        int dpi, percent;
    } changes[] = {{120, 150}, {144, 150}, {192, 200}, {96, 100}};
    for (const auto &change : changes) {
        SCOPED_TRACE(change.dpi);
        const Win32Form &main = m_session.mainForm();
        RECT frame{};
        GetWindowRect(main.window(), &frame);
        SendMessageW(main.window(), WM_DPICHANGED, MAKEWPARAM(change.dpi, change.dpi), reinterpret_cast<LPARAM>(&frame));
        EXPECT_EQ(main.pictureRendering().percent, change.percent);
    }
    for (const BackgroundRendering &rendering : backgroundRenderings)
        EXPECT_TRUE(resources.decoded(rendering)) << rendering.name;
}

TEST(Picture, ComesOutOfTheResourcesInEveryRenderingAtItsSize)
{
    for (const BackgroundRendering &rendering : backgroundRenderings) {
        SCOPED_TRACE(rendering.percent);
        EXPECT_NO_THROW(BackgroundPicture{rendering}); // of that size, or it throws
    }
}

} // namespace
