#pragma once

#include "draw/random_source.h"
#include "draw/xoshiro128.h"

#include <cstdint>
#include <functional>

namespace lotto {

// The program's random source: a small fast generator that a reseed stirs with the clock.
class ClockRandomSource final : public RandomSource {
public:
    // A reading of a high-resolution clock; any unit, only its changes matter.
    using Clock = std::function<std::uint64_t()>;

    static std::uint64_t readSystemClock();

    // Starts from the operating system's entropy source, so that single-box draws made before
    // the first reseed differ from run to run even though the program never reseeds at start-up.
    explicit ClockRandomSource(Clock clock = readSystemClock);

    // Starts from a fixed state, for runs that must repeat.
    ClockRandomSource(std::uint32_t startState, Clock clock);

    // k / 2^24 for 24 random bits k: at most 1 - 2^-24, never 1.
    float nextValue() override;

    // Mixes the clock reading into the current state rather than replacing it, so that reseeds
    // that read the same clock value (a coarse clock, six in a row) still start different streams.
    void reseedFromClock() override;

private:
    Clock m_clock;
    Xoshiro128 m_engine;
};

} // namespace lotto
