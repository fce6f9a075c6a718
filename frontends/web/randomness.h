#pragma once

#include <cstdint>

namespace lotto {

// The browser's own sources, read directly rather than through std::chrono and
// std::random_device, whose error reporting (std::system_error) would bring printf and the C
// library's error texts into the module for errors a browser never has.

// performance.now() in microseconds: the clock a reseed stirs in.
std::uint64_t browsersClock();

// Four bytes of crypto.getRandomValues: where the draws start.
std::uint32_t browsersEntropy();

} // namespace lotto
