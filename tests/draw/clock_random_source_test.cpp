/*
 * Runs the clock-seeded generator both directly and through the draw rules, and judges the numbers
 * by statistics instead of fixed values. The clock is passed in as a function, so a test can
 * freeze it, count its readings or give two generators different times. Fixed seeds make the runs
 * repeatable, except in the test that leaves the seed out to compare two fresh generators. Draws
 * reach the checks either as returned floats, which are tallied, or as texts kept by a small set
 * of boxes.
 */
#include "draw/clock_random_source.h"
#include "draw/draw_rules.h"
#include "draw/number_boxes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <vector>

using namespace lotto;

namespace {



// With the time standing still, numbers that differ after a reseed owe that to the generator's own
// state.
std::uint64_t frozenClock() { return 1'000'000; }

// Keeps the last six texts written, as the number boxes would.
struct SixBoxes final : NumberBoxes {
    // Positions count from 1 and the array from 0, so box 6 lands in the last element.
    void setBoxText(int position, const std::string &text) override { texts[static_cast<std::size_t>(position - 1)] = text; }
    std::array<std::string, 6> texts;
};

// Counts of 8 and 12 against an expected 10 give 4/10 + 4/10 = 0.8; a perfectly even tally gives
// 0.
double chiSquare(const std::vector<long> &counts, double expected)
{
    double sum = 0;
    for (long count : counts)
        sum += (count - expected) * (count - expected) / expected;
    return sum;
}

TEST(ClockRandomSource, shouldDrawEveryNumberOfEachBoundEquallyOften)
{
    // 99.9th percentile of chi-square with 52 and 47 degrees of freedom; the seed is fixed, so
    // this cannot flake, and a bias of a few per cent on any one number would exceed it.
    const std::map<int, double> critical = {{53, 89.3}, {52, 87.9}, {51, 86.7}, {50, 85.4}, {49, 84.0}, {48, 82.7}};
    constexpr long drawsPerBound = 1'000'000;
    ClockRandomSource random(20260101u, frozenClock);
    for (const auto &[bound, limit] : critical) {
        std::vector<long> counts(static_cast<std::size_t>(bound), 0);
        for (long i = 0; i < drawsPerBound; ++i) {
            const float value = drawWithBound(random, bound);
            ASSERT_GE(value, 1.0f);
            ASSERT_LE(value, static_cast<float>(bound));
            // The two assertions above keep this index in range: 1 goes to slot 0 and 53 to slot
            // 52.
            ++counts[static_cast<std::size_t>(value) - 1];
        }
        EXPECT_LT(chiSquare(counts, static_cast<double>(drawsPerBound) / bound), limit) << "bound " << bound;
    }
}

TEST(ClockRandomSource, shouldNotCollapseDrawAllToEqualNumbersOnAFrozenClock)
{
    ClockRandomSource random(7u, frozenClock);
    SixBoxes boxes;
    constexpr int rounds = 10'000;
    int allSix = 0;
    int withARepeat = 0;
    for (int round = 0; round < rounds; ++round) {
        drawAll(random, boxes);
        auto sorted = boxes.texts;
        std::sort(sorted.begin(), sorted.end());
        // Once sorted, the first and last texts are equal only if all six are.
        allSix += sorted.front() == sorted.back();
        withARepeat += std::adjacent_find(sorted.begin(), sorted.end()) != sorted.end();
    }
    EXPECT_EQ(allSix, 0);
    // Chance gives a repeat in 1 - 53*52*51*50*49*48 / 53^6, about 25.4 % of rounds.
    EXPECT_GT(withARepeat, rounds * 22 / 100);
    // About 2540 rounds are expected, with a standard deviation near 44, so the limits of 2200 and
    // 2900 leave ample room.
    EXPECT_LT(withARepeat, rounds * 29 / 100);
}

TEST(ClockRandomSource, shouldReadTheClockOnReseedOnly)
{
    int readings = 0;
    ClockRandomSource random(3u, [&readings] { return static_cast<std::uint64_t>(++readings); });
    for (int i = 0; i < 100; ++i)
        random.nextValue();
    EXPECT_EQ(readings, 0);
    random.reseedFromClock();
    EXPECT_EQ(readings, 1);
}

TEST(ClockRandomSource, shouldStartFromADifferentStateOnEveryRun)
{
    ClockRandomSource first(frozenClock);
    ClockRandomSource second(frozenClock);
    std::array<float, 4> a{}, b{};
    for (std::size_t i = 0; i < a.size(); ++i) {
        a[i] = first.nextValue();
        b[i] = second.nextValue();
    }
    EXPECT_NE(a, b);
}

TEST(ClockRandomSource, shouldRepeatFromAFixedStateAndDivergeWithTheClock)
{
    ClockRandomSource a(11u, frozenClock);
    ClockRandomSource b(11u, frozenClock);
    // Same seed as the other two, so the clock is the only difference.
    ClockRandomSource c(11u, [] { return std::uint64_t{2'000'000}; });
    a.reseedFromClock();
    b.reseedFromClock();
    c.reseedFromClock();
    const float fromA = a.nextValue();
    EXPECT_EQ(fromA, b.nextValue());
    EXPECT_NE(fromA, c.nextValue());
}

} // namespace
