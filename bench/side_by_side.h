#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <vector>

// Times ours and the bare window's way of doing the same thing in turn, once each per iteration
// and the order turning every iteration, so that whatever else the machine does falls on both
// alike. For benchmarks registered with UseManualTime(): the iteration time is ours. Reports the
// median and the 99th percentile of single runs, in microseconds, as the counters
// ours_median_us, ours_p99_us, bare_median_us and bare_p99_us. Each side returns false when it
// could not do its work, which ends the benchmark with an error.
template <typename Ours, typename Bare>
void timeSideBySide(benchmark::State &state, Ours &&ours, Bare &&bare)
{
    std::vector<double> oursMicroseconds, bareMicroseconds;
    const auto timed = [](auto &side, std::vector<double> &samples) {
        const auto start = std::chrono::steady_clock::now();
        const bool done = side();
        const std::chrono::duration<double, std::micro> elapsed = std::chrono::steady_clock::now() - start;
        samples.push_back(elapsed.count());
        return done;
    };
    bool oursFirst = true;
    for (auto _ : state) {
        const bool done = oursFirst ? timed(ours, oursMicroseconds) && timed(bare, bareMicroseconds)
                                    : timed(bare, bareMicroseconds) && timed(ours, oursMicroseconds);
        if (!done) {
            state.SkipWithError("a window drew no frame");
            return;
        }
        state.SetIterationTime(oursMicroseconds.back() / 1e6);
        oursFirst = !oursFirst;
    }
    // Nearest rank: the smallest sample that at least `share` of all samples do not exceed.
    const auto percentile = [](std::vector<double> &samples, double share) {
        std::ranges::sort(samples);
        const auto rank = static_cast<std::size_t>(std::ceil(share * static_cast<double>(samples.size())));
        return samples[std::max<std::size_t>(rank, 1) - 1];
    };
    state.counters["ours_median_us"] = percentile(oursMicroseconds, 0.50);
    state.counters["ours_p99_us"] = percentile(oursMicroseconds, 0.99);
    state.counters["bare_median_us"] = percentile(bareMicroseconds, 0.50);
    state.counters["bare_p99_us"] = percentile(bareMicroseconds, 0.99);
}
