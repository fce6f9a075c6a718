#pragma once

#include "program/window_description.h"

#include <cstddef>
#include <span>
#include <vector>

namespace lotto {

// The orders a window's controls are met in: by Tab, and by reading the window.

// Labels never take the focus; every other kind does.
constexpr bool takesFocus(Kind kind) { return kind != Kind::Label; }

// The places of every control in `controls`, labels among them, by their focus order, the table's
// order between equal ones: the order a screen reader reads the window in, and Tab goes alike.
std::vector<std::size_t> readingOrder(std::span<const Control> controls);

// The places of those that take the focus, in reading order.
std::vector<std::size_t> tabOrder(std::span<const Control> controls);

// The place of the control the window opens with the focus in: the first in tab order. The table
// has at least one control that takes the focus.
std::size_t firstFocus(std::span<const Control> controls);

} // namespace lotto
