#pragma once

#include <string>

namespace lotto {

class NumberBoxes;
class RandomSource;

inline constexpr int boxCount = 6;
inline constexpr int highestNumber = 53;

// Returns a whole number from 1 to bound, held in single precision; bound >= 1. Never reseeds.
float drawWithBound(RandomSource &random, int bound);

// Reseeds from the clock, then draws from 1 to 53.
float reseedAndDraw(RandomSource &random);

// The bound of the single-box draw for `position` (1 to 6): 53 for box 1 down to 48 for box 6.
constexpr int boundForBox(int position) { return highestNumber + 1 - position; }

// Decimal digits of a drawn value: 7 gives "7", 53 gives "53".
std::string boxText(float value);

// Draws from 1 to boundForBox(position) into that box alone, without reseeding.
void drawInto(int position, RandomSource &random, NumberBoxes &boxes);

// Fills boxes 1 to 6 in order, each from 1 to 53 and each after its own reseed.
// Equal numbers in two boxes are shown as drawn.
void drawAll(RandomSource &random, NumberBoxes &boxes);

// Writes one space, not an empty text, into boxes 1 to 6.
void clearAll(NumberBoxes &boxes);

} // namespace lotto
