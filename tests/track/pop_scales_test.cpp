// The pop sizes by the number shown, and the multiplier product.
#include "track/pop_scales.h"

#include <gtest/gtest.h>

#include "tests/support/case_names.h"

namespace {

// Pins two lookups from the shown number to a pop size, plus the rounding of the multiplier
// product. Each row feeds one number to both scale functions, so a changed band edge fails under
// that number's own test name.
struct ScaleCase {
  int shown;
  float addition, multiplication;
};
void PrintTo(const ScaleCase& c, std::ostream* os) { *os << c.shown; }

class PopScales : public testing::TestWithParam<ScaleCase> {};

TEST_P(PopScales, FollowTheDigitCountBands) {
  EXPECT_FLOAT_EQ(track::additionPopScale(GetParam().shown), GetParam().addition);
  EXPECT_FLOAT_EQ(track::multiplicationPopScale(GetParam().shown), GetParam().multiplication);
}

// Rows sit on both sides of each band edge: 1 and 2, 9 and 10, 99 and 100, 998 and 999. The last
// edge is at 999, not 1000, so a three-digit number already gets the top addition scale.
INSTANTIATE_TEST_SUITE_P(Bands, PopScales,
                         testing::Values(ScaleCase{0, 1.8f, 1.5f}, ScaleCase{1, 1.8f, 1.5f}, ScaleCase{2, 1.2f, 1.2f},
                                         ScaleCase{9, 1.2f, 1.2f}, ScaleCase{10, 1.3f, 1.4f}, ScaleCase{99, 1.3f, 1.4f},
                                         ScaleCase{100, 1.45f, 1.5f}, ScaleCase{998, 1.45f, 1.5f},
                                         ScaleCase{999, 1.8f, 1.5f}),
                         [](const testing::TestParamInfo<ScaleCase>& i) {
                           return "Shown" + test::numberText(i.param.shown);
                         });

// The fraction is dropped, not rounded: 7 × 1.5 = 10.5 gives 10 and 7 × 0.5 = 3.5 gives 3. The
// float nearest 1.1 lies slightly above it, so 10 × 1.1 does not slip down to 10.
TEST(MultiplyTruncated, TakesTheWholePartOfTheFloatProduct) {
  EXPECT_EQ(track::multiplyTruncated(7, 1.5f), 10);
  EXPECT_EQ(track::multiplyTruncated(7, 0.5f), 3);
  EXPECT_EQ(track::multiplyTruncated(3, 0.1f), 0);
  EXPECT_EQ(track::multiplyTruncated(10, 1.1f), 11);
}

}  // namespace
