#pragma once

#include "draw/random_source.h"
#include "frontends/win32/form.h"
#include "frontends/win32/wide_text.h"
#include "frontends/win32/win32_toolkit.h"
#include "frontends/win32/window_text.h"
#include "tests/support/failure_injection.h"
#include "program/program.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace lotto {

// The program as lotto.exe puts it together, in this process, started, with a random source of
// the test's and failures that a test can inject into the Win32 toolkit. Messages are handled
// as lotto.exe's loop handles them, whenever the test pumps.
struct Win32Session {
    explicit Win32Session(RandomSource &random) : program(toolkit, random)
    {
        started = program.start();
        pump();
    }

    const Win32Form *form(const ProgramWindow &window) const { return win32.form(window); }
    const Win32Form &mainForm() const { return *form(program.mainWindow()); }
    const Win32Form &helpForm() const { return *form(program.helpWindow()); }
    const ProgramWindow &loadedWindow() const
    {
        return program.mainWindow().isLoaded() ? static_cast<const ProgramWindow &>(program.mainWindow()) : program.helpWindow();
    }

    // The control called `name` of the loaded window.
    HWND control(std::string_view name) const
    {
        const ProgramWindow &window = loadedWindow();
        return form(window)->control(window.control(name));
    }
    std::wstring text(std::string_view name) const { return textOf(control(name)); }

    // Handles every message waiting, and then those the handling makes, for `settle` at least.
    void pump(std::chrono::milliseconds settle = std::chrono::milliseconds(50))
    {
        const auto until = std::chrono::steady_clock::now() + settle;
        do {
            MSG message;
            while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
                if (message.message == WM_QUIT)
                    endedWith = static_cast<int>(message.wParam);
                else
                    win32.dispatch(message);
            }
            MsgWaitForMultipleObjects(0, nullptr, FALSE, 5, QS_ALLINPUT);
        } while (std::chrono::steady_clock::now() < until);
    }

    // A click on button `name` of the loaded window, then what it leads to.
    void click(std::string_view name)
    {
        SendMessageW(control(name), BM_CLICK, 0, 0);
        pump();
    }

    Win32Toolkit win32{GetModuleHandleW(nullptr)};
    FailureInjection toolkit{win32};
    Program program;
    bool started = false;
    std::optional<int> endedWith; // the status the program ended with, once it has
};

// Reads the message box the program shows while it runs, then closes it, as the user would.
class MessageBoxReader {
public:
    MessageBoxReader()
    {
        s_caption.clear();
        s_text.clear();
        s_timer = SetTimer(nullptr, 0, 20, &MessageBoxReader::look);
    }
    ~MessageBoxReader() { KillTimer(nullptr, s_timer); }
    MessageBoxReader(const MessageBoxReader &) = delete;
    MessageBoxReader &operator=(const MessageBoxReader &) = delete;

    // The caption and text of the last message box read, "" while there was none.
    static inline std::wstring s_caption;
    static inline std::wstring s_text;

private:
    static void CALLBACK look(HWND, UINT, UINT_PTR, DWORD)
    {
        EnumThreadWindows(GetCurrentThreadId(), &MessageBoxReader::readAndClose, 0);
    }
    static BOOL CALLBACK readAndClose(HWND window, LPARAM)
    {
        wchar_t className[16] = {};
        GetClassNameW(window, className, 16);
        if (std::wstring_view(className) != L"#32770" || !IsWindowVisible(window))
            return TRUE;
        s_caption = textOf(window);
        s_text = textOf(GetDlgItem(window, 0xffff)); // the message's static control
        PostMessageW(window, WM_COMMAND, IDOK, 0);
        return FALSE;
    }

    static inline UINT_PTR s_timer = 0;
};

} // namespace lotto
