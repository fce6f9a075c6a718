// The parts of lotto.exe's "Draw ALL" click and "Help/About" then "Main" round trip under wine,
// beside the bare window's (bench/README.md has what they showed):
//   steps.exe          times, ours and the bare window's turn about, as interaction_bench does:
//                      click                 a click on "Draw ALL", beside the bare click
//                      click_system_font     the same with lotto's boxes in the system font
//                                            rather than their face
//                      server_call           one call to wineserver (GetPropW), beside nothing
//   steps.exe marks    each step 20 times, each after a marker that wine's traces show (an
//                      atom "step NAME"): "ours click", "bare click", "ours help", "ours main",
//                      "bare help", "bare main"; count_steps.sh counts by them.
#include "bench/turn_about.h"
#include "bench/win32/bare_window.h"
#include "bench/win32/first_frame.h"
#include "frontends/win32/form.h"
#include "frontends/win32/lotto.h"
#include "program/help_window_layout.h"
#include "program/main_window_layout.h"

#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

using namespace lotto;

namespace {

constexpr int bareLeft = 600; // right of ours, so that neither uncovers the other
constexpr int markedTurns = 20;

struct Steps {
    Win32Lotto &lotto;
    HWND bareWindow = nullptr;
    HWND bareDrawAll = nullptr;
    HWND bareBoxes[6] = {};
    int number = 0;

    Win32Toolkit &toolkit() { return lotto.toolkit(); }
    const Program &program() { return lotto.program(); }
    const Win32Form &mainForm() { return *toolkit().form(program().mainWindow()); }
    HWND ourControl(const char *name) { return mainForm().control(program().mainWindow().control(name)); }

    bool ourSwitch(const ProgramWindow &from, const char *button, const ProgramWindow &to)
    {
        SendMessageW(toolkit().form(from)->control(from.control(button)), BM_CLICK, 0, 0);
        return untilPainted(toolkit().form(to)->window(), [&](MSG &message) { toolkit().dispatch(message); });
    }
    bool bareSwitch(const WindowDescription &to)
    {
        DestroyWindow(bareWindow);
        bareWindow = makeBareWindow(to, bareLeft);
        return bareWindow && untilPainted(bareWindow, handleBare);
    }
    // Looked up once, as lotto.exe keeps its controls' handles.
    void findBareControls()
    {
        bareDrawAll = FindWindowExW(bareWindow, nullptr, L"BUTTON", L"Draw ALL");
        for (int box = 0; box < 6; ++box)
            bareBoxes[box] = FindWindowExW(bareWindow, box == 0 ? nullptr : bareBoxes[box - 1], L"EDIT", nullptr);
    }
    void ourClick() { SendMessageW(ourControl("Drawall"), BM_CLICK, 0, 0); }
    // The bare window's "Draw ALL", which does nothing, and six texts set in its boxes.
    void bareClick()
    {
        SendMessageW(bareDrawAll, BM_CLICK, 0, 0);
        for (HWND box : bareBoxes) {
            number = number % 53 + 1;
            SetWindowTextW(box, std::to_wstring(number).c_str());
        }
    }
};

void report(const char *measure, const TurnAbout &turns)
{
    std::printf("%s ours_median_us %.1f ours_p99_us %.1f bare_median_us %.1f bare_p99_us %.1f\n", measure,
                TurnAbout::percentile(turns.ours(), 0.50), TurnAbout::percentile(turns.ours(), 0.99),
                TurnAbout::percentile(turns.bare(), 0.50), TurnAbout::percentile(turns.bare(), 0.99));
    std::fflush(stdout);
}

template <typename Ours, typename Bare>
void timeTurns(const char *measure, int turns, Ours &&ours, Bare &&bare)
{
    TurnAbout taken;
    for (int i = 0; i < turns; ++i)
        taken.take(
            [&] {
                ours();
                return true;
            },
            [&] {
                bare();
                return true;
            });
    report(measure, taken);
}

void times(Steps &steps)
{
    constexpr int clicks = 4000;
    timeTurns("click", clicks, [&] { steps.ourClick(); }, [&] { steps.bareClick(); });
    for (const char *box : {"Text1", "Text2", "Text3", "Text4", "Text5", "Text6"})
        SendMessageW(steps.ourControl(box), WM_SETFONT, 0, FALSE);
    timeTurns("click_system_font", clicks, [&] { steps.ourClick(); }, [&] { steps.bareClick(); });
    HWND window = steps.mainForm().window();
    timeTurns("server_call", clicks, [&] { GetPropW(window, L"lotto-step"); }, [] {});
}

// A global atom shows in wineserver's trace of requests, a local one in wine's atom channel.
void mark(const wchar_t *step)
{
    const std::wstring name = std::wstring(L"step ") + step;
    GlobalAddAtomW(name.c_str());
    AddAtomW(name.c_str());
}

bool marks(Steps &steps)
{
    const Program &program = steps.program();
    bool done = true;
    for (int i = 0; done && i < markedTurns; ++i) {
        mark(L"ours help");
        done = steps.ourSwitch(program.mainWindow(), "HELP", program.helpWindow());
        mark(L"ours main");
        done = done && steps.ourSwitch(program.helpWindow(), "Back", program.mainWindow());
        mark(L"bare help");
        done = done && steps.bareSwitch(helpWindowDescription);
        mark(L"bare main");
        done = done && steps.bareSwitch(mainWindowDescription);
        mark(L"between");
    }
    steps.findBareControls();
    for (int i = 0; done && i < markedTurns; ++i) {
        mark(L"ours click");
        steps.ourClick();
        mark(L"bare click");
        steps.bareClick();
        mark(L"between");
    }
    return done;
}

} // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR arguments, int)
{
    Win32Lotto lotto(instance);
    Steps steps{lotto};
    const bool started = lotto.program().start() &&
                         untilPainted(steps.mainForm().window(), [&](MSG &message) { lotto.toolkit().dispatch(message); });
    steps.bareWindow = makeBareWindow(mainWindowDescription, bareLeft);
    if (!started || !steps.bareWindow || !untilPainted(steps.bareWindow, handleBare)) {
        std::fprintf(stderr, "a window drew no frame\n");
        return EXIT_FAILURE;
    }
    if (std::wstring(arguments) == L"marks")
        return marks(steps) ? EXIT_SUCCESS : EXIT_FAILURE;
    steps.findBareControls();
    times(steps);
    return EXIT_SUCCESS;
}
