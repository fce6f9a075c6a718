// What each window is made of when it opens, at the DPI of the wine session it runs in: its caption,
// client size and frame; every control's place, kind and style; the face each control asks for
// and the face it gets; and no caption or help text cut off.
#include "tests/support/expected_windows.h"
#include "tests/support/scripted_fakes.h"
#include "tests/win32/win32_session.h"
#include "program/faces.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

using namespace lotto;

namespace {

// The DPI the wine session gives its programs, asked of the screen rather than of the program.
int sessionsDpi()
{
    HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    return dpi;
}

int scaled(int pixelsAt96) { return pixelsAt96 * sessionsDpi() / 96; }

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
    // its place, at 96 dpi scaled to the session's, and showing its caption.
    void expectWindow(const char *name)
    {
        const Win32Form &form = *m_session.form(m_session.loadedWindow());
        const expected::Row &window = expected::window(name);
        EXPECT_EQ(form.dpi(), sessionsDpi()) << "the window did not get the session's DPI";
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

// The names of the window's controls of one kind.
std::vector<std::string> controlsOfKind(const char *window, std::string_view kind)
{
    std::vector<std::string> names;
    for (const expected::Row &row : expected::controls(window))
        if (row.kind == kind)
            names.push_back(row.control);
    return names;
}

TEST_F(Layout, BoxesCentreTheirTextButtonsAreNoDefaultAndTheHelpBoxWrapsWithoutScrollBars)
{
    const auto styleOf = [](HWND control) { return static_cast<DWORD>(GetWindowLongPtrW(control, GWL_STYLE)); };
    for (const std::string &box : controlsOfKind("LottoOrvel", "box")) {
        EXPECT_EQ(classOf(m_session.control(box)), L"Edit") << box;
        EXPECT_TRUE(styleOf(m_session.control(box)) & ES_CENTER) << box;
        EXPECT_FALSE(styleOf(m_session.control(box)) & ES_MULTILINE) << box;
    }
    for (const std::string &button : controlsOfKind("LottoOrvel", "button")) {
        EXPECT_EQ(classOf(m_session.control(button)), L"Button") << button;
        EXPECT_EQ(styleOf(m_session.control(button)) & BS_TYPEMASK, DWORD{BS_PUSHBUTTON}) << button;
    }
    for (const std::string &label : controlsOfKind("LottoOrvel", "label")) {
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

// The face a control asks for at the session's DPI: the one its font names, but above 96 dpi a
// bitmap face's outline twin.
std::wstring faceAsked(const expected::Font &font, bool above96)
{
    const char *twin = outlineTwinOf(font.face);
    return toWide(above96 && twin ? twin : font.face);
}

// The full name of the face the session draws `font` in: the look-alike it maps the face to
// (tests/harness/wine_session.sh), in the style asked for.
std::wstring lookAlikeDrawn(const expected::Font &font)
{
    const char *lookAlike = lookAlikeOf(font.face);
    if (!lookAlike)
        return L"no look-alike for " + toWide(font.face);
    return toWide(lookAlike) + (font.bold ? L" Bold" : L"") + (font.italic ? L" Italic" : L"");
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
    const bool above96 = sessionsDpi() > 96;
    for (const bool help : {false, true}) {
        if (help)
            m_session.click("HELP");
        const char *window = help ? "Help1" : "LottoOrvel";
        for (const expected::Row &control : expected::controls(window)) {
            SCOPED_TRACE(control.control);
            const expected::Font &expected = expected::fontOf(control);
            const auto font = reinterpret_cast<HFONT>(SendMessageW(m_session.control(control.control), WM_GETFONT, 0, 0));
            LOGFONTW asked{};
            ASSERT_TRUE(GetObjectW(font, sizeof asked, &asked));
            const std::wstring drawn = faceDrawn(font);
            std::printf("%-11s %-8s asks for %ls, %ld px%s%s, and gets %ls\n", window, control.control.c_str(),
                        asked.lfFaceName, -asked.lfHeight, asked.lfWeight >= FW_BOLD ? " bold" : "",
                        asked.lfItalic ? " italic" : "", drawn.c_str());
            EXPECT_EQ(asked.lfFaceName, faceAsked(expected, above96));
            // The em in pixels at 96 dpi: 8.25 pt is 11 px.
            EXPECT_EQ(-asked.lfHeight, scaled(static_cast<int>(std::lround(expected.points * 96 / 72))));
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
    for (const std::string &button : controlsOfKind("LottoOrvel", "button")) {
        SCOPED_TRACE(button);
        expectCaptionFits(m_session.control(button), scaled(3));
    }
    for (const std::string &label : controlsOfKind("LottoOrvel", "label")) {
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
