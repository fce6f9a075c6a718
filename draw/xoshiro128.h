#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <limits>
#include <random>

namespace lotto {

// xoshiro128** (Blackman and Vigna): its whole state is four words, so that a full reseed, which
// "Draw ALL" does six times a click, writes four words where a Mersenne Twister's writes 624.
class Xoshiro128 {
public:
    using result_type = std::uint32_t;

    static constexpr result_type min() { return 0; }
    static constexpr result_type max() { return std::numeric_limits<result_type>::max(); }

    explicit Xoshiro128(std::uint32_t seed)
    {
        std::seed_seq sequence{seed};
        this->seed(sequence);
    }

    // Starts from `state` as it stands, which must not be all zeros: where a known answer is wanted.
    explicit Xoshiro128(const std::array<std::uint32_t, 4> &state) : m_state(state) {}

    void seed(std::seed_seq &sequence)
    {
        sequence.generate(m_state.begin(), m_state.end());
        // The all-zero state is the one state the generator never leaves.
        if (m_state == std::array<std::uint32_t, 4>{})
            m_state[0] = 1;
    }

    result_type operator()()
    {
        const std::uint32_t result = std::rotl(m_state[1] * 5, 7) * 9;
        const std::uint32_t t = m_state[1] << 9;
        m_state[2] ^= m_state[0];
        m_state[3] ^= m_state[1];
        m_state[1] ^= m_state[2];
        m_state[0] ^= m_state[3];
        m_state[2] ^= t;
        m_state[3] = std::rotl(m_state[3], 11);
        return result;
    }

private:
    std::array<std::uint32_t, 4> m_state{};
};

} // namespace lotto
