#pragma once

#include "window_description.h"

#include <cstddef>

namespace lotto {

// The form of one window on the page, built from its table, hidden: every control at its place
// in CSS pixels (twips at 96 dots per inch), in its font and colours. The page holds the controls
// in their focus order, labels among them, so that Tab and a screen reader's reading go alike.
// Clicks come back as lotto_click(`form`, place).
void addForm(const WindowDescription &description, int form);

// The place of the control the window opens with the focus in.
std::size_t firstFocus(const WindowDescription &description);

} // namespace lotto
