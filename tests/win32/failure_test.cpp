// A failure of a Win32 toolkit operation while a handler runs: the user is told in a message
// box, and the program ends with status 1.
#include "scripted_fakes.h"
#include "win32_session.h"

#include <gtest/gtest.h>

#include <commctrl.h>

#include <cstdlib>
#include <ostream>
#include <string>

using namespace lotto;

namespace {

using Operation = Toolkit::Operation;

struct Failing {
    const char *name;
    Operation operation;
    const char *button;
    const wchar_t *told; // part of the message
};

const Failing failures[] = {
    {"set_text", Operation::SetText, "Cmd3", L"Setting the text of Text3 failed"},
    {"hide", Operation::Hide, "HELP", L"Hiding window LottoOrvel failed"},
    {"unload", Operation::Unload, "HELP", L"Unloading window LottoOrvel failed"},
    {"load", Operation::Load, "HELP", L"Loading window Help1 failed"},
    {"show", Operation::Show, "HELP", L"Showing window Help1 failed"},
};

void PrintTo(const Failing &failing, std::ostream *out) { *out << failing.name; }

class FailingOperation : public testing::TestWithParam<Failing> {
protected:
    EventLog m_log;
    ScriptedRandomSource m_random{m_log, {0.5f}};
};

TEST_P(FailingOperation, TellsTheUserInAMessageBoxAndEndsWithStatusOne)
{
    const Failing &failing = GetParam();
    Win32Session session(m_random);
    ASSERT_TRUE(session.started);
    MessageBoxReader reader;
    session.toolkit.failNext(failing.operation);
    session.click(failing.button);
    EXPECT_EQ(MessageBoxReader::s_caption, L"Lotto 2.0");
    EXPECT_NE(MessageBoxReader::s_text.find(failing.told), std::wstring::npos) << toUtf8(MessageBoxReader::s_text);
    EXPECT_EQ(session.endedWith, EXIT_FAILURE);
}

INSTANTIATE_TEST_SUITE_P(EachOperation, FailingOperation, testing::ValuesIn(failures),
                         [](const testing::TestParamInfo<Failing> &info) { return std::string(info.param.name); });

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
    EXPECT_NE(MessageBoxReader::s_text.find(L"Setting the text of Text1 failed"), std::wstring::npos)
        << toUtf8(MessageBoxReader::s_text);
    EXPECT_EQ(session.endedWith, EXIT_FAILURE);
    EXPECT_EQ(session.text("Text2"), L""); // nothing ran after the failure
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
    EXPECT_EQ(win32.form(program.lottoOrvel()), nullptr);
}

} // namespace
