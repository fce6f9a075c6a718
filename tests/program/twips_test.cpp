// Twips to pixels at the densities a display offers: 15, 12, 10 and 7.5 twips to a pixel,
// rounded to the nearest pixel, half a pixel up.
#include "program/twips.h"

#include <gtest/gtest.h>

using namespace lotto;

namespace {

struct Conversion {
    int twips, dotsPerInch, pixels;
};

const Conversion conversions[] = {
    {7380, 96, 492},   // the main window's width
    {165, 96, 11},     // 8.25 pt
    {7, 96, 0},        // 0.47
    {8, 96, 1},        // 0.53
    {7380, 120, 615},
    {615, 120, 51},    // 51.25
    {165, 120, 14},    // 13.75
    {6, 120, 1},       // a half, up
    {5, 120, 0},       // 0.42
    {855, 144, 86},    // 85.5, up
    {4455, 144, 446},  // 445.5, up
    {285, 144, 29},    // 14.25 pt: 28.5, up
    {854, 144, 85},    // 85.4
    {7515, 192, 1002},
    {615, 192, 82},
    {285, 192, 38},
    {4, 192, 1},       // 0.53
    {3, 192, 0},       // 0.4
    {0, 192, 0},
};

TEST(Twips, shouldComeToTheNearestPixelAHalfUpAtEachDensity)
{
    for (const Conversion &conversion : conversions)
        EXPECT_EQ(twipsToPixels(conversion.twips, conversion.dotsPerInch), conversion.pixels)
            << conversion.twips << " twips at " << conversion.dotsPerInch << " dpi";
    EXPECT_EQ(twipsToPixels(7515), 501); // 96 dpi unless told
}

} // namespace
