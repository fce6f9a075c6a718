#pragma once

#include <windows.h>

#include <chrono>
#include <functional>

namespace lotto {

// Handles this thread's messages through `dispatch` until `window` is visible and neither it nor any
// other window of the thread waits to be painted: its first frame is drawn. Then lets the system
// take the frame (wine hands a window's surface to the X server when its thread next waits for
// messages). False if that did not happen within `limit`.
bool untilPainted(HWND window, const std::function<void(MSG &)> &dispatch,
                  std::chrono::milliseconds limit = std::chrono::seconds(10));

// The same, then tells startup_race the process's peak memory and ends the process at once with
// status 0 (2 if no frame came): nothing is torn down, so that a start-up timed from outside ends
// at the first frame.
[[noreturn]] void exitAtFirstFrame(HWND window, const std::function<void(MSG &)> &dispatch);

} // namespace lotto
