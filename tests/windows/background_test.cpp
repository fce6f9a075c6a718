// The renderings of the background the build makes, and which one a window shows at each scale.
#include "background.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

using namespace lotto;

namespace {

// Compares each entry of the rendering table with literal values, then feeds a list of ratios to
// backgroundRenderingFor and looks only at the percent of what comes back. The two tests share no
// state. The ratio cases expect no percents but the 100, 150 and 200 that the table test pins, so
// a change of scales has to be made in both.
struct Expected {
    int percent, width, height;
    const char *name;
};

struct RatioCase {
    const char *name;
    double devicePixelRatio;
    int percent;
};

// Has to stay in the namespace of RatioCase, where GoogleTest finds it by argument-dependent
// lookup; a failing case then shows its ratio.
void PrintTo(const RatioCase &ratio, std::ostream *out) { *out << ratio.devicePixelRatio; }

class BackgroundRenderingForRatio : public testing::TestWithParam<RatioCase> {};

} // namespace

TEST(BackgroundRenderings, coverTheSameLayoutAtEachScaleInWholePixels)
{
    // Each size is 550 by 400 times the percent: at 150, 825 by 600.
    const Expected expected[] = {
        {100, 550, 400, "background-100"}, {150, 825, 600, "background-150"}, {200, 1100, 800, "background-200"}};
    EXPECT_EQ(backgroundWidth, 550);
    EXPECT_EQ(backgroundHeight, 400);
    // An assertion that stops the test, because the loop indexes the table by the length of
    // `expected`.
    ASSERT_EQ(backgroundRenderings.size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_EQ(backgroundRenderings[i].percent, expected[i].percent);
        EXPECT_EQ(backgroundRenderings[i].width, expected[i].width);
        EXPECT_EQ(backgroundRenderings[i].height, expected[i].height);
        EXPECT_EQ(std::string(backgroundRenderings[i].name), expected[i].name);
    }
}

TEST_P(BackgroundRenderingForRatio, isTheSmallestNotBelowTheRatioOrElseTheLargest)
{
    EXPECT_EQ(backgroundRenderingFor(GetParam().devicePixelRatio).percent, GetParam().percent);
}

// 1.00005 still gets the 100 % rendering while 1.001 gets the 150 % one, so the tolerance lies
// between those two. Names hold only letters, digits and underscores, as GoogleTest demands, hence
// 0_5 for 0.5.
INSTANTIATE_TEST_SUITE_P(Ratios, BackgroundRenderingForRatio,
                         testing::Values(RatioCase{"below_every_scale_0_5", 0.5, 100}, // scaled down
                                         RatioCase{"unscaled_1", 1.0, 100},
                                         RatioCase{"rounding_of_a_DPI_division_1_00005", 1.00005, 100},
                                         RatioCase{"just_above_1_001", 1.001, 150},
                                         RatioCase{"dpi_120_1_25", 1.25, 150},
                                         RatioCase{"dpi_144_1_5", 1.5, 150},
                                         RatioCase{"dpi_168_1_75", 1.75, 200},
                                         RatioCase{"dpi_192_2", 2.0, 200},
                                         RatioCase{"above_every_scale_3", 3.0, 200}), // scaled up
                         [](const testing::TestParamInfo<RatioCase> &info) { return std::string(info.param.name); });
