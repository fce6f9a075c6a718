#include "first_frame.h"

#include <cstdio>
#include <cstdlib>

bool untilPainted(HWND window, const std::function<void(MSG &)> &handle, std::chrono::milliseconds limit)
{
    const auto deadline = std::chrono::steady_clock::now() + limit;
    for (;;) {
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE))
            handle(message);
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

void exitAtFirstFrame(HWND window, const std::function<void(MSG &)> &handle)
{
    const bool painted = window && untilPainted(window, handle);
    if (!painted)
        std::fprintf(stderr, "no first frame\n");
    std::fflush(nullptr);
    ExitProcess(painted ? EXIT_SUCCESS : 2);
}
