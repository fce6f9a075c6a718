#pragma once

#include "bench/turn_about.h"

#include <benchmark/benchmark.h>

namespace lotto {

// Ours and the bare window's way of doing the same thing in turn (TurnAbout), for benchmarks
// registered with UseManualTime(): the iteration time is ours. Reports the median and the 99th
// percentile of single runs, in microseconds, as the counters ours_median_us, ours_p99_us,
// bare_median_us and bare_p99_us. Each side returns false when it could not do its work, which
// ends the benchmark with an error.
template <typename Ours, typename Bare>
void timeSideBySide(benchmark::State &state, Ours &&ours, Bare &&bare)
{
    TurnAbout turns;
    for (auto _ : state) {
        if (!turns.take(ours, bare)) {
            state.SkipWithError("a window drew no frame");
            return;
        }
        state.SetIterationTime(turns.ours().back() / 1e6);
    }
    state.counters["ours_median_us"] = TurnAbout::percentile(turns.ours(), 0.50);
    state.counters["ours_p99_us"] = TurnAbout::percentile(turns.ours(), 0.99);
    state.counters["bare_median_us"] = TurnAbout::percentile(turns.bare(), 0.50);
    state.counters["bare_p99_us"] = TurnAbout::percentile(turns.bare(), 0.99);
}

} // namespace lotto
