// In process, under wine: lotto.exe's window switching and "Draw ALL" beside a bare Win32 window
// doing the same, ours and the bare one's turn about (TurnAbout).
//   switching  "Help/About" then "Main", each until the new window has drawn its first frame,
//              beside the bare main window destroyed, a bare help window made and shown,
//              destroyed, and a bare main window made and shown
//   click      a click on "Draw ALL" until the six boxes hold their texts, beside a click on
//              the bare window's "Draw ALL", which does nothing, and six SetWindowTextW calls
//              on its edit boxes
// Prints a line a measure: its name, then ours_median_us, ours_p99_us, bare_median_us and
// bare_p99_us, each followed by its value. Status 1 when a window drew no frame.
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

using namespace lotto;

namespace {

constexpr int roundTrips = 200;
constexpr int warmUpRoundTrips = 3; // the faces and the help window's first layout are start-up's
constexpr int clicks = 20000;
constexpr int bareLeft = 600; // right of ours, so that neither uncovers the other

void report(const char *measure, const TurnAbout &turns)
{
    std::printf("%s ours_median_us %.1f ours_p99_us %.1f bare_median_us %.1f bare_p99_us %.1f\n", measure,
                TurnAbout::percentile(turns.ours(), 0.50), TurnAbout::percentile(turns.ours(), 0.99),
                TurnAbout::percentile(turns.bare(), 0.50), TurnAbout::percentile(turns.bare(), 0.99));
    std::fflush(stdout);
}

bool switching(Win32Lotto &lotto)
{
    Win32Toolkit &toolkit = lotto.toolkit();
    const Program &program = lotto.program();
    const auto dispatch = [&](MSG &message) { toolkit.dispatch(message); };
    const auto click = [&](const ProgramWindow &from, const char *button, const ProgramWindow &to) {
        SendMessageW(toolkit.form(from)->control(from.control(button)), BM_CLICK, 0, 0);
        return untilPainted(toolkit.form(to)->window(), dispatch);
    };
    const auto ours = [&] {
        return click(program.mainWindow(), "HELP", program.helpWindow()) && click(program.helpWindow(), "Back", program.mainWindow());
    };
    HWND bareWindow = makeBareWindow(mainWindowDescription, bareLeft);
    const auto switchTo = [&](const WindowDescription &to) {
        DestroyWindow(bareWindow);
        bareWindow = makeBareWindow(to, bareLeft);
        return bareWindow && untilPainted(bareWindow, handleBare);
    };
    const auto bare = [&] { return switchTo(helpWindowDescription) && switchTo(mainWindowDescription); };

    bool ready = bareWindow && untilPainted(bareWindow, handleBare);
    for (int i = 0; ready && i < warmUpRoundTrips; ++i)
        ready = ours() && bare();
    TurnAbout turns;
    for (int i = 0; ready && i < roundTrips; ++i)
        ready = turns.take(ours, bare);
    DestroyWindow(bareWindow);
    if (ready)
        report("switching", turns);
    return ready;
}

bool click(Win32Lotto &lotto)
{
    Win32Toolkit &toolkit = lotto.toolkit();
    const MainWindow &main = lotto.program().mainWindow();
    HWND drawAll = toolkit.form(main)->control(main.control("Drawall"));
    HWND bareWindow = makeBareWindow(mainWindowDescription, bareLeft);
    if (!bareWindow || !untilPainted(bareWindow, handleBare))
        return false;
    HWND bareDrawAll = FindWindowExW(bareWindow, nullptr, L"BUTTON", L"Draw ALL");
    HWND boxes[6];
    for (int position = 1; position <= 6; ++position)
        boxes[position - 1] = FindWindowExW(bareWindow, position == 1 ? nullptr : boxes[position - 2], L"EDIT", nullptr);
    int number = 0;
    TurnAbout turns;
    for (int i = 0; i < clicks; ++i)
        turns.take(
            [&] {
                SendMessageW(drawAll, BM_CLICK, 0, 0);
                return true;
            },
            [&] {
                SendMessageW(bareDrawAll, BM_CLICK, 0, 0);
                for (HWND box : boxes) {
                    number = number % 53 + 1;
                    SetWindowTextW(box, std::to_wstring(number).c_str());
                }
                return true;
            });
    DestroyWindow(bareWindow);
    report("click", turns);
    return true;
}

} // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int)
{
    Win32Lotto lotto(instance);
    const bool started = lotto.program().start() &&
                         untilPainted(lotto.toolkit().form(lotto.program().mainWindow())->window(),
                                      [&](MSG &message) { lotto.toolkit().dispatch(message); });
    if (!started || !switching(lotto) || !click(lotto)) {
        std::fprintf(stderr, "a window drew no frame\n");
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
