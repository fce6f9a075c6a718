/*
 * Scales a fraction from the random source to a whole number, turns that into text and writes it
 * through NumberBoxes; the only state carried from one draw to the next is the source's own.
 */
#include "draw/draw_rules.h"

#include "draw/number_boxes.h"
#include "draw/random_source.h"

#include <cmath>

namespace lotto {

float drawWithBound(RandomSource &random, int bound)
{
    // The product is formed in double so that r just below 1 cannot round up to the bound.
    const double product = static_cast<double>(random.nextValue()) * bound;
    // With bound 53, r = 0 gives 1, and r = 1 - 2^-24 gives a product just under 53, which floors
    // to 52 and gives 53.
    return static_cast<float>(std::floor(product) + 1.0);
}

float reseedAndDraw(RandomSource &random)
{
    random.reseedFromClock();
    return drawWithBound(random, highestNumber);
}

std::string boxText(float value)
{
    return std::to_string(static_cast<int>(value));
}

void drawInto(int position, RandomSource &random, NumberBoxes &boxes)
{
    boxes.setBoxText(position, boxText(drawWithBound(random, boundForBox(position))));
}

void drawAll(RandomSource &random, NumberBoxes &boxes)
{
    for (int position = 1; position <= boxCount; ++position)
        boxes.setBoxText(position, boxText(reseedAndDraw(random)));
}

void clearAll(NumberBoxes &boxes)
{
    for (int position = 1; position <= boxCount; ++position)
        boxes.setBoxText(position, " ");
}

} // namespace lotto
