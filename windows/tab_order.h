#pragma once

#include "window_description.h"

#include <cstddef>
#include <span>
#include <vector>

namespace lotto {

// Which controls the user reaches with Tab, and in which order.

// Labels never take the focus; every other kind does.
constexpr bool takesFocus(Kind kind) { return kind != Kind::Label; }

// The places in `controls` of those that take the focus, by their focus order. The first is where
// the window opens with the focus.
std::vector<std::size_t> tabOrder(std::span<const Control> controls);

} // namespace lotto
