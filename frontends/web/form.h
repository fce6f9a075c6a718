#pragma once

#include "program/window_description.h"

namespace lotto {

// The form of one window on the page, hidden, its controls from its table (markup.h); the main
// window's form that the page was served with, the first time it loads. Clicks come back as
// lotto_click(`form`, place).
void addForm(const WindowDescription &description, int form);

} // namespace lotto
