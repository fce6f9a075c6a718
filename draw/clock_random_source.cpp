/*
 * Makes floats below 1 from a small generator's output and, on request, stirs that generator with
 * a clock reading.
 */
#include "draw/clock_random_source.h"

#include <chrono>
#include <utility>

namespace lotto {

std::uint64_t ClockRandomSource::readSystemClock()
{
    return static_cast<std::uint64_t>(
        std::chrono::high_resolution_clock::now().time_since_epoch().count());
}

ClockRandomSource::ClockRandomSource(Clock clock)
    : ClockRandomSource(std::random_device{}(), std::move(clock))
{
}

ClockRandomSource::ClockRandomSource(std::uint32_t startState, Clock clock)
    : m_clock(std::move(clock)), m_engine(startState)
{
}

float ClockRandomSource::nextValue()
{
    constexpr int bits = 24;
    // The top 24 bits fit a float's significand, so the conversion is exact and cannot round up to
    // 1.
    const auto k = m_engine() >> (32 - bits);
    return static_cast<float>(k) * 0x1p-24f;
}

void ClockRandomSource::reseedFromClock()
{
    const std::uint64_t reading = m_clock();
    // The braces fix the order of the four m_engine() calls, which carry the old state over.
    std::seed_seq seed{static_cast<std::uint32_t>(reading), static_cast<std::uint32_t>(reading >> 32),
                       m_engine(), m_engine(), m_engine(), m_engine()};
    m_engine.seed(seed);
}

} // namespace lotto
