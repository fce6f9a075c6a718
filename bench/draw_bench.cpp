// The draw rules into boxes that keep nothing, beside the plain way of drawing six numbers.
#include "draw/clock_random_source.h"
#include "draw/draw_rules.h"
#include "draw/number_boxes.h"

#include <benchmark/benchmark.h>

#include <random>

namespace lotto {
namespace {

struct DiscardingBoxes final : lotto::NumberBoxes {
    void setBoxText(int, const std::string &text) override { benchmark::DoNotOptimize(text.data()); }
};

void drawAll(benchmark::State &state)
{
    lotto::ClockRandomSource random;
    DiscardingBoxes boxes;
    for (auto _ : state)
        lotto::drawAll(random, boxes);
}
BENCHMARK(drawAll);

void drawIntoOneBox(benchmark::State &state)
{
    lotto::ClockRandomSource random;
    DiscardingBoxes boxes;
    for (auto _ : state)
        lotto::drawInto(6, random, boxes);
}
BENCHMARK(drawIntoOneBox);

void clearAll(benchmark::State &state)
{
    DiscardingBoxes boxes;
    for (auto _ : state)
        lotto::clearAll(boxes);
}
BENCHMARK(clearAll);

// Baseline: six numbers from one long-lived engine, no reseeding and no text.
void baselineSixMersenneTwisterDraws(benchmark::State &state)
{
    std::mt19937 engine(std::random_device{}());
    std::uniform_int_distribution<int> number(1, 53);
    for (auto _ : state)
        for (int i = 0; i < 6; ++i)
            benchmark::DoNotOptimize(number(engine));
}
BENCHMARK(baselineSixMersenneTwisterDraws);

} // namespace
} // namespace lotto
