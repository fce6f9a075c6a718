#pragma once

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstddef>
#include <vector>

namespace lotto {

// Times ours and the bare window's way of doing the same thing in turn, once each a turn and the
// order turning every turn, so that whatever else the machine does falls on both alike.
class TurnAbout {
public:
    // One turn. Each side returns false when it could not do its work; so does this, then.
    template <typename Ours, typename Bare>
    bool take(Ours &&ours, Bare &&bare)
    {
        const bool done = m_oursFirst ? timed(ours, m_ours) && timed(bare, m_bare) : timed(bare, m_bare) && timed(ours, m_ours);
        m_oursFirst = !m_oursFirst;
        return done;
    }

    // The microseconds each side took, a sample a turn.
    const std::vector<double> &ours() const { return m_ours; }
    const std::vector<double> &bare() const { return m_bare; }

    // Nearest rank: the smallest sample that at least `share` of all samples do not exceed.
    static double percentile(std::vector<double> samples, double share)
    {
        std::ranges::sort(samples);
        const auto rank = static_cast<std::size_t>(std::ceil(share * static_cast<double>(samples.size())));
        return samples[std::max<std::size_t>(rank, 1) - 1];
    }

private:
    template <typename Side>
    static bool timed(Side &side, std::vector<double> &samples)
    {
        const auto start = std::chrono::steady_clock::now();
        const bool done = side();
        const std::chrono::duration<double, std::micro> elapsed = std::chrono::steady_clock::now() - start;
        samples.push_back(elapsed.count());
        return done;
    }

    std::vector<double> m_ours, m_bare;
    bool m_oursFirst = true;
};

} // namespace lotto
