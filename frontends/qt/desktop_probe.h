#pragma once

#include <string>

namespace lotto {

// Whether a desktop answers where Qt would open lotto's window: the Wayland compositor named by
// WAYLAND_DISPLAY, or the X server named by xDisplay (from -display) or else by DISPLAY.
// Connects and disconnects at once.
bool desktopAnswers(const char *xDisplay);

// One line for standard error when no desktop answers: what was tried and what to check.
std::string noDesktopMessage(const char *xDisplay);

} // namespace lotto
