#pragma once

namespace lotto {

// Where every drawn number comes from. Lives for the whole run and is shared by all draws.
class RandomSource {
public:
    virtual ~RandomSource() = default;

    // Returns r with 0 <= r < 1, uniform at single precision.
    virtual float nextValue() = 0;

    // Gives the generator a new seed taken from the system clock.
    virtual void reseedFromClock() = 0;
};

} // namespace lotto
