// What each window is made of when it opens, at the DPI of the lane it runs in: its caption,
// client size and frame; every control's place, kind and style; the face each control asks for
// and the face it gets; and no caption or help text cut off.
#include "tests/support/expected_windows.h"
#include "tests/support/scripted_fakes.h"
#include "tests/win32/win32_session.h"
#include "program/faces.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

using namespace lotto;

namespace {

// The DPI the lane gives its programs, asked of the screen rather than of the program.
int lanesDpi()
{
    HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    return dpi;
}

int scaled(int pixelsAt96) { return pixelsAt96 * lanesDpi() / 96; }

RECT placeIn(HWND form, HWND control)
{
    RECT rect{};
    GetWindowRect(control, &rect);
    MapWindowPoints(nullptr, form, reinterpret_cast<POINT *>(&rect), 2);
    return rect;
}

std::wstring classOf(HWND window)
{
    wchar_t name[32] = {};
    GetClassNameW(window, name, 32);
    return name;
}

class Layout : public testing::Test {
protected:
    EventLog m_log;
    ScriptedRandomSource m_random{m_log, {}};
    Win32Session m_session{m_random};

    // The loaded window, `name`, with its title, client size and frame, and every control in
    // its place, at 96 dpi scaled to the lane's, and showing its caption.
    void expectWindow(const char *name)
    {
        const Win32Form &form = *m_session.form(m_session.loadedWindow());
        const expected::Row &window = expected::window(name);
        EXPECT_EQ(form.dpi(), lanesDpi()) << "the window did not get the lane's DPI";
        EXPECT_EQ(textOf(form.window()), toWide(window.caption));
        RECT client{};
        GetClientRect(form.window(), &client);
        EXPECT_EQ(client.right, scaled(window.place.width));
        EXPECT_EQ(client.bottom, scaled(window.place.height));
        const auto style = static_cast<DWORD>(GetWindowLongPtrW(form.window(), GWL_STYLE));
        for (const DWORD part : {DWORD{WS_CAPTION}, DWORD{WS_THICKFRAME}, DWORD{WS_SYSMENU}, DWORD{WS_MINIMIZEBOX},
                                 DWORD{WS_MAXIMIZEBOX}})
            EXPECT_EQ(style & part, part) << "frame style " << std::hex << part;
        EXPECT_EQ(GetWindow(form.window(), GW_OWNER), nullptr); // modeless, without an owner

        for (const expected::Row &control : expected::controls(name)) {
            SCOPED_TRACE(control.control);
            const RECT at = placeIn(form.window(), m_session.control(control.control));
            EXPECT_EQ(at.left, scaled(control.place.left));
            EXPECT_EQ(at.top, scaled(control.place.top));
            EXPECT_EQ(at.right - at.left, scaled(control.place.width));
            EXPECT_EQ(at.bottom - at.top, scaled(control.place.height));
            // The help box's text, with its CR LF line ends, as the edit control holds it.
            EXPECT_EQ(toUtf8(m_session.text(control.control)), control.caption);
        }
    }
};

TEST_F(Layout, MainWindowHasItsCaptionSizeFrameAndEveryControlInPlace)
{
    ASSERT_TRUE(m_session.started);
    expectWindow("LottoOrvel");
}

TEST_F(Layout, HelpWindowHasItsCaptionSizeFrameAndBothControlsInPlace)
{
    m_session.click("HELP");
    expectWindow("Help1");
}

TEST_F(Layout, BoxesCentreTheirTextButtonsAreNoDefaultAndTheHelpBoxWrapsWithoutScrollBars)
{
    const auto styleOf = [](HWND control) { return static_cast<DWORD>(GetWindowLongPtrW(control, GWL_STYLE)); };
    for (const char *box : {"Text1", "Text2", "Text3", "Text4", "Text5", "Text6"}) {
        EXPECT_EQ(classOf(m_session.control(box)), L"Edit") << box;
        EXPECT_TRUE(styleOf(m_session.control(box)) & ES_CENTER) << box;
        EXPECT_FALSE(styleOf(m_session.control(box)) & ES_MULTILINE) << box;
    }
    for (const char *button : {"Cmd1", "Cmd2", "Cmd3", "Cmd4", "Cmd5", "Cmd6", "Clearall", "Drawall", "HELP", "End"}) {
        EXPECT_EQ(classOf(m_session.control(button)), L"Button") << button;
        EXPECT_EQ(styleOf(m_session.control(button)) & BS_TYPEMASK, DWORD{BS_PUSHBUTTON}) << button;
    }
    for (const char *label : {"Label1", "Label2"}) {
        EXPECT_EQ(classOf(m_session.control(label)), L"Static") << label;
        EXPECT_FALSE(styleOf(m_session.control(label)) & WS_TABSTOP) << label;
    }

    m_session.click("HELP");
    const DWORD help = styleOf(m_session.control("Text1"));
    EXPECT_EQ(classOf(m_session.control("Text1")), L"Edit");
    EXPECT_TRUE(help & ES_MULTILINE);
    EXPECT_FALSE(help & (ES_AUTOHSCROLL | WS_HSCROLL | WS_VSCROLL));
    EXPECT_EQ(classOf(m_session.control("Back")), L"Button");
    EXPECT_EQ(styleOf(m_session.control("Back")) & BS_TYPEMASK, DWORD{BS_PUSHBUTTON});
}

struct Face {
    const char *control;
    bool inHelpWindow;
    const wchar_t *face;     // asked for at 96 dpi
    const wchar_t *faceAbove; // asked for above 96 dpi
    int pixelsAt96;          // the em, 8.25 pt or 14.25 pt
    bool bold, italic;
};

const Face faces[] = {
    {"Label1", false, L"Comic Sans MS", L"Comic Sans MS", 19, true, false},
    {"Text1", false, L"MS Sans Serif", L"Microsoft Sans Serif", 11, false, false},
    {"Text6", false, L"MS Sans Serif", L"Microsoft Sans Serif", 11, false, false},
    {"Cmd1", false, L"MS Sans Serif", L"Microsoft Sans Serif", 11, true, true},
    {"Cmd6", false, L"MS Sans Serif", L"Microsoft Sans Serif", 11, true, true},
    {"Clearall", false, L"MS Sans Serif", L"Microsoft Sans Serif", 11, true, false},
    {"End", false, L"MS Sans Serif", L"Microsoft Sans Serif", 11, true, false},
    {"Label2", false, L"Arial", L"Arial", 11, false, false},
    {"Text1", true, L"MS Sans Serif", L"Microsoft Sans Serif", 11, false, false},
    {"Back", true, L"MS Sans Serif", L"Microsoft Sans Serif", 11, true, false},
};

// The full name of the face the lane draws `expected` in: the look-alike it maps the face to
// (wine_lane.sh), in the style asked for.
std::wstring lookAlikeDrawn(const Face &expected)
{
    const char *lookAlike = lookAlikeOf(toUtf8(expected.face));
    if (!lookAlike)
        return L"no look-alike for " + std::wstring(expected.face);
    return toWide(lookAlike) + (expected.bold ? L" Bold" : L"") + (expected.italic ? L" Italic" : L"");
}

// The full name of the face GDI draws `font` in, whatever name it was asked by.
std::wstring faceDrawn(HFONT font)
{
    HDC dc = GetDC(nullptr);
    HGDIOBJ previous = SelectObject(dc, font);
    alignas(OUTLINETEXTMETRICW) char metrics[4096];
    const UINT size = GetOutlineTextMetricsW(dc, sizeof metrics, reinterpret_cast<OUTLINETEXTMETRICW *>(metrics));
    wchar_t asked[LF_FACESIZE] = {};
    GetTextFaceW(dc, LF_FACESIZE, asked);
    SelectObject(dc, previous);
    ReleaseDC(nullptr, dc);
    if (size == 0) // a bitmap face has no outline metrics, and no other name than its own
        return asked;
    const auto *outline = reinterpret_cast<const OUTLINETEXTMETRICW *>(metrics);
    return reinterpret_cast<const wchar_t *>(metrics + reinterpret_cast<std::size_t>(outline->otmpFaceName));
}

TEST_F(Layout, EachControlAsksForItsFaceByNameAndShowsWhichFaceItGot)
{
    const bool above96 = lanesDpi() > 96;
    for (const bool help : {false, true}) {
        if (help)
            m_session.click("HELP");
        for (const Face &expected : faces) {
            if (expected.inHelpWindow != help)
                continue;
            SCOPED_TRACE(expected.control);
            const auto font = reinterpret_cast<HFONT>(SendMessageW(m_session.control(expected.control), WM_GETFONT, 0, 0));
            LOGFONTW asked{};
            ASSERT_TRUE(GetObjectW(font, sizeof asked, &asked));
            const std::wstring drawn = faceDrawn(font);
            std::printf("%-11s %-8s asks for %ls, %ld px%s%s, and gets %ls\n", help ? "Help1" : "LottoOrvel",
                        expected.control, asked.lfFaceName, -asked.lfHeight, asked.lfWeight >= FW_BOLD ? " bold" : "",
                        asked.lfItalic ? " italic" : "", drawn.c_str());
            EXPECT_STREQ(asked.lfFaceName, above96 ? expected.faceAbove : expected.face);
            EXPECT_EQ(-asked.lfHeight, scaled(expected.pixelsAt96));
            EXPECT_EQ(asked.lfWeight >= FW_BOLD, expected.bold);
            EXPECT_EQ(asked.lfItalic != 0, expected.italic);
            EXPECT_EQ(drawn, lookAlikeDrawn(expected));
        }
    }
}

// The caption of `control` in its own font, against the room its client area leaves.
void expectCaptionFits(HWND control, int margin)
{
    HDC dc = GetDC(control);
    HGDIOBJ previous = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0)));
    const std::wstring caption = textOf(control);
    SIZE extent{};
    GetTextExtentPoint32W(dc, caption.c_str(), static_cast<int>(caption.size()), &extent);
    SelectObject(dc, previous);
    ReleaseDC(control, dc);
    RECT client{};
    GetClientRect(control, &client);
    EXPECT_LE(extent.cx + 2 * margin, client.right) << "caption width";
    EXPECT_LE(extent.cy, client.bottom) << "caption height";
}

TEST_F(Layout, CutsOffNoCaptionAndShowsTheWholeHelpTextWithoutScrolling)
{
    // A push button draws its caption inside its edge and focus rectangle, 3 pixels a side at 96 dpi.
    for (const char *button :
         {"Cmd1", "Cmd2", "Cmd3", "Cmd4", "Cmd5", "Cmd6", "Clearall", "Drawall", "HELP", "End"}) {
        SCOPED_TRACE(button);
        expectCaptionFits(m_session.control(button), scaled(3));
    }
    for (const char *label : {"Label1", "Label2"}) {
        SCOPED_TRACE(label);
        expectCaptionFits(m_session.control(label), 0);
    }
    SetWindowTextW(m_session.control("Text3"), L"53"); // the widest number
    expectCaptionFits(m_session.control("Text3"), 0);

    m_session.click("HELP");
    SCOPED_TRACE("Back");
    expectCaptionFits(m_session.control("Back"), scaled(3));
    HWND help = m_session.control("Text1");
    HDC dc = GetDC(help);
    HGDIOBJ previous = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(help, WM_GETFONT, 0, 0)));
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    SelectObject(dc, previous);
    ReleaseDC(help, dc);
    RECT text{};
    SendMessageW(help, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&text));
    const auto lines = static_cast<int>(SendMessageW(help, EM_GETLINECOUNT, 0, 0));
    std::printf("The help text takes %d lines of %ld px in a box of %ld px\n", lines, metrics.tmHeight,
                text.bottom - text.top);
    EXPECT_LE(lines * metrics.tmHeight, text.bottom - text.top);
    EXPECT_EQ(SendMessageW(help, EM_GETFIRSTVISIBLELINE, 0, 0), 0);
}

} // namespace
