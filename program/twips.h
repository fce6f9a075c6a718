#pragma once

namespace lotto {

// Layouts are kept in twips (1/1440 inch): at the usual 96 dots per inch, 15 twips make one
// pixel. Rounded to the nearest pixel at other densities, as Windows' MulDiv rounds.
constexpr int twipsToPixels(int twips, int dotsPerInch = 96)
{
    return (twips * dotsPerInch + 720) / 1440;
}

// What is measured in pixels at 96 dots per inch (the background picture) comes to twips by this.
inline constexpr int twipsPerPixel = 15;

} // namespace lotto
