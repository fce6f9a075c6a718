#include "bench/win32/first_frame.h"

#include <psapi.h>

#include <cstdio>
#include <cstdlib>

namespace lotto {

namespace {

// For startup_race, which names a file descriptor to report on: the peak working set, which
// wine takes from the kernel's count (VmHWM), in KiB on standard output, where run.sh takes it to
// the descriptor (wine opens no pipe by its Linux name).
void reportPeakMemory()
{
    PROCESS_MEMORY_COUNTERS memory{};
    memory.cb = sizeof memory;
    if (GetEnvironmentVariableA("STARTUP_RACE_PEAK_FD", nullptr, 0) &&
        GetProcessMemoryInfo(GetCurrentProcess(), &memory, sizeof memory))
        std::printf("%zu\n", memory.PeakWorkingSetSize / 1024);
}

} // namespace

bool untilPainted(HWND window, const std::function<void(MSG &)> &dispatch, std::chrono::milliseconds limit)
{
    const auto deadline = std::chrono::steady_clock::now() + limit;
    for (;;) {
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE))
            dispatch(message);
        // WM_PAINT comes only once the queue is otherwise empty, so none is waiting now unless
        // some window still has something to paint.
        if (IsWindowVisible(window) && !(HIWORD(GetQueueStatus(QS_PAINT)) & QS_PAINT)) {
            GdiFlush();
            MsgWaitForMultipleObjects(0, nullptr, FALSE, 0, QS_ALLINPUT);
            return true;
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            return false;
        MsgWaitForMultipleObjects(0, nullptr, FALSE, static_cast<DWORD>(left.count()), QS_ALLINPUT);
    }
}

void exitAtFirstFrame(HWND window, const std::function<void(MSG &)> &dispatch)
{
    const bool painted = window && untilPainted(window, dispatch);
    if (painted)
        reportPeakMemory();
    else
        std::fprintf(stderr, "no first frame\n");
    std::fflush(nullptr);
    ExitProcess(painted ? EXIT_SUCCESS : 2);
}

} // namespace lotto
