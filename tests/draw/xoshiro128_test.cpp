// The generator against xoshiro128** as its authors publish it: from a given state, the outputs
// of their reference algorithm, worked out apart from this code. A changed multiplier, shift or
// rotation changes them.
#include "draw/xoshiro128.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>

using namespace lotto;

namespace {

TEST(Xoshiro128, shouldGiveTheReferenceOutputsFromAGivenState)
{
    // The first is rotl(2 * 5, 7) * 9 = 0x2d00; the second is 0 because the step leaves s[1] = 2 ^ 2.
    const std::array<std::uint32_t, 8> expected = {0x00002d00, 0x00000000, 0x005a7080, 0x04389d80,
                                                   0x79199d9b, 0x61963b24, 0x4cb9b57a, 0xde9d7431};
    Xoshiro128 engine(std::array<std::uint32_t, 4>{1, 2, 3, 4});
    std::array<std::uint32_t, 8> drawn{};
    for (std::uint32_t &value : drawn)
        value = engine();
    EXPECT_EQ(drawn, expected);
}

} // namespace
