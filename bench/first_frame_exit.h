#pragma once

#include <QString>

#include <functional>

namespace lotto {

// Runs `showWindow` and ends the process with status 0 as soon as the top-level widget called
// `windowName` has drawn its first frame and the X server has taken it; status 2 if no frame
// came. Nothing is torn down, so that a start-up timed from outside ends at that frame.
[[noreturn]] void exitAtFirstFrame(const QString &windowName, const std::function<void()> &showWindow);

} // namespace lotto
