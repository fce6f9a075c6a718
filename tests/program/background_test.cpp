// Which rendering of the background a window shows at each scale.
#include "program/background.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

using namespace lotto;

namespace {

struct RatioCase {
    const char *name;
    double devicePixelRatio;
    int percent;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of the
// struct. Failure messages then show the ratio.
void PrintTo(const RatioCase &ratio, std::ostream *out) { *out << ratio.devicePixelRatio; }

class BackgroundRenderingForRatio : public testing::TestWithParam<RatioCase> {};

} // namespace

TEST_P(BackgroundRenderingForRatio, isTheSmallestNotBelowTheRatioOrElseTheLargest)
{
    // A ratio of 1.25 has no rendering of its own and takes 150, the next one up; 3.0 has nothing
    // above it and falls back to 200.
    EXPECT_EQ(backgroundRenderingFor(GetParam().devicePixelRatio).percent, GetParam().percent);
}

// The pair 1.00005 and 1.001 brackets the tolerance: the first still counts as 100 %, the second
// already needs 150. The names become part of the test names, so they must be unique and use only
// letters, digits and underscores.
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
