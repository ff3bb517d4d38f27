// Easing curves against published values of the standard formulas, and the Flash family's own
// shape (flash count, even counts ending at the start, period moving the flashes).
#include "engine/tween/ease.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/case_names.h"

namespace {

using engine::Ease;
using engine::EaseParams;
using engine::evaluateEase;

// Checks evaluateEase at known points, at both ends of every curve and with changed parameters.
// Rows of the known-value table become separate tests named after the curve and the time, and the
// endpoint suite walks the Ease numbers from 0 up to kEaseCount. The Flash rows share one test
// that loops over them. The last test checks how EaseCurve chooses between a custom function and
// its named curve.
struct KnownValue {
  Ease ease;
  float t;
  float expected;
};
// GoogleTest finds this by argument lookup, so it must stay in the same namespace as KnownValue.
// Without it failures would print the raw bytes of the struct.
void PrintTo(const KnownValue& c, std::ostream* os) { *os << easeName(c.ease) << " at " << c.t; }

constexpr KnownValue kKnownValues[] = {
    {Ease::Linear, 0.3f, 0.3f},
    {Ease::InSine, 0.5f, 0.2928932f},
    {Ease::OutSine, 0.5f, 0.7071068f},
    {Ease::InOutSine, 0.25f, 0.1464466f},
    {Ease::InQuad, 0.5f, 0.25f},
    {Ease::OutQuad, 0.5f, 0.75f},
    {Ease::InOutQuad, 0.25f, 0.125f},
    {Ease::InOutQuad, 0.75f, 0.875f},
    {Ease::InCubic, 0.5f, 0.125f},
    {Ease::OutCubic, 0.5f, 0.875f},
    {Ease::InOutCubic, 0.25f, 0.0625f},
    {Ease::InQuart, 0.5f, 0.0625f},
    {Ease::OutQuart, 0.5f, 0.9375f},
    {Ease::InOutQuart, 0.25f, 0.03125f},
    {Ease::InQuint, 0.5f, 0.03125f},
    {Ease::OutQuint, 0.5f, 0.96875f},
    {Ease::InOutQuint, 0.25f, 0.015625f},
    {Ease::InExpo, 0.5f, 0.03125f},
    {Ease::OutExpo, 0.5f, 0.96875f},
    {Ease::InOutExpo, 0.25f, 0.015625f},
    {Ease::InOutExpo, 0.5f, 0.5f},
    {Ease::InOutExpo, 0.75f, 0.984375f},
    {Ease::InCirc, 0.5f, 0.1339746f},
    {Ease::OutCirc, 0.5f, 0.8660254f},
    {Ease::InOutCirc, 0.25f, 0.0669873f},
    {Ease::InElastic, 0.5f, -0.015625f},
    {Ease::InElastic, 0.9f, -0.25f},
    {Ease::OutElastic, 0.1f, 1.25f},
    {Ease::OutElastic, 0.5f, 1.015625f},
    {Ease::InOutElastic, 0.25f, 0.0119694f},
    {Ease::InOutElastic, 0.75f, 0.9880306f},
    {Ease::InBack, 0.5f, -0.0876975f},
    {Ease::OutBack, 0.5f, 1.0876975f},
    {Ease::InOutBack, 0.25f, -0.0996818f},
    {Ease::InOutBack, 0.75f, 1.0996818f},
    {Ease::InBounce, 0.5f, 0.234375f},
    {Ease::OutBounce, 0.2f, 0.3025f},
    {Ease::OutBounce, 0.5f, 0.765625f},
    {Ease::OutBounce, 0.9f, 0.988125f},
    {Ease::InOutBounce, 0.25f, 0.1171875f},
    {Ease::InOutBounce, 0.5f, 0.5f},
};

class EaseKnownValue : public testing::TestWithParam<KnownValue> {};

TEST_P(EaseKnownValue, MatchesTheStandardCurve) {
  const KnownValue& c = GetParam();
  // The table holds about seven digits, so the tolerance leaves room for rounding in the table and
  // in float arithmetic.
  EXPECT_NEAR(evaluateEase(c.ease, c.t), c.expected, 1e-5f) << easeName(c.ease) << " at " << c.t;
}

INSTANTIATE_TEST_SUITE_P(Curves, EaseKnownValue, testing::ValuesIn(kKnownValues),
                         [](const testing::TestParamInfo<KnownValue>& info) {
                           // Test names must be unique within a suite, and several curves appear
                           // at more than one time, so the time is part of the name.
                           return std::string(easeName(info.param.ease)) + "At" + test::numberText(info.param.t);
                         });

class EaseEndpoints : public testing::TestWithParam<int> {};

TEST_P(EaseEndpoints, StartsAtZeroAndEndsAtOne) {
  // Relies on the Ease values running from 0 without gaps. The Flash curves end at 1 here only
  // because their default count is odd.
  Ease e = static_cast<Ease>(GetParam());
  EXPECT_NEAR(evaluateEase(e, 0.f), 0.f, 1e-6f) << easeName(e);
  EXPECT_NEAR(evaluateEase(e, 1.f), 1.f, 1e-6f) << easeName(e);
  // Time outside 0..1 holds the end values instead of running the curve on.
  EXPECT_NEAR(evaluateEase(e, -0.5f), 0.f, 1e-6f) << easeName(e);
  EXPECT_NEAR(evaluateEase(e, 1.5f), 1.f, 1e-6f) << easeName(e);
}

// Range leaves out its upper bound, so the last curve run is kEaseCount - 1.
INSTANTIATE_TEST_SUITE_P(EveryCurve, EaseEndpoints, testing::Range(0, engine::kEaseCount),
                         [](const testing::TestParamInfo<int>& info) {
                           return std::string(easeName(static_cast<Ease>(info.param)));
                         });

TEST(EaseParameters, BackOvershootAndElasticShapeFollowTheirParameters) {
  // No overshoot turns Back into a plain cubic.
  EXPECT_NEAR(evaluateEase(Ease::InBack, 0.5f, EaseParams{0.f, {}}), 0.125f, 1e-6f);
  // InBack is t * t * ((s + 1) * t - s) for overshoot s. At 0.3 an overshoot of 3 gives -0.162 and
  // the usual one about -0.080, so the larger dips lower.
  EXPECT_LT(evaluateEase(Ease::InBack, 0.3f, EaseParams{3.f, {}}), evaluateEase(Ease::InBack, 0.3f));
  // A larger amplitude swings further past the end.
  EXPECT_GT(evaluateEase(Ease::OutElastic, 0.1f, EaseParams{2.f, {}}), evaluateEase(Ease::OutElastic, 0.1f));
  // A longer period means fewer swings: at t = 0.3 the usual curve has swung back below 1.
  EXPECT_LT(evaluateEase(Ease::OutElastic, 0.3f), 1.f);
  // Empty braces leave the amplitude at its default. With period 1 the curve at 0.3 is still on
  // its first swing, at about 1.04, where the usual period gives 0.875.
  EXPECT_GT(evaluateEase(Ease::OutElastic, 0.3f, EaseParams{{}, 1.f}), 1.f);
}

// For the Flash family the first parameter is the flash count and the second the period.
struct FlashCase {
  const char* name;
  Ease ease;
  EaseParams params;
  float t;
  float expected;
};

// Three flashes split the time into thirds: up, down, up. At 1/6 the first rise is half done, so
// InFlash gives 0.5 squared, 0.25, and OutFlash 0.75. At 0.5 the fall is half done, and InFlash
// gives 1 - 0.25 = 0.75.
const FlashCase kFlashCases[] = {
    {"three flashes by default: first peak", Ease::Flash, {}, 1.f / 3, 1.f},
    {"three flashes by default: back at the start", Ease::Flash, {}, 2.f / 3, 0.f},
    {"linear ramp within a flash", Ease::Flash, {}, 1.f / 6, 0.5f},
    {"InFlash eases each flash in", Ease::InFlash, {}, 1.f / 6, 0.25f},
    {"OutFlash eases each flash out", Ease::OutFlash, {}, 1.f / 6, 0.75f},
    {"InOutFlash eases both ends", Ease::InOutFlash, {}, 1.f / 12, 0.125f},
    {"falling half of a flash", Ease::InFlash, {}, 0.5f, 0.75f},
    {"an even count ends at the start", Ease::Flash, {2.f, {}}, 1.f, 0.f},
    {"an even count peaks half way", Ease::Flash, {2.f, {}}, 0.5f, 1.f},
    {"positive period brings the first peak forward", Ease::Flash, {3.f, 1.f}, 1.f / 9, 1.f},
    {"negative period pushes the first peak back", Ease::Flash, {3.f, -1.f}, 1.f / 3, 1.f / 3},
};

TEST(EaseFlash, FlashesBetweenStartAndEnd) {
  for (const auto& c : kFlashCases) EXPECT_NEAR(evaluateEase(c.ease, c.t, c.params), c.expected, 1e-5f) << c.name;
}

TEST(EaseCurve, CustomFunctionReplacesTheNamedCurve) {
  // At 0.5 the cubic gives 0.125 and OutQuad 0.75, so the result shows which of the two ran.
  engine::EaseCurve curve{Ease::OutQuad, {}, [](float t) { return t * t * t; }};
  EXPECT_FLOAT_EQ(curve(0.5f), 0.125f);
  // Clearing the function brings the named curve back; nothing else in the object has to change.
  curve.custom = nullptr;
  EXPECT_FLOAT_EQ(curve(0.5f), 0.75f);
}

}  // namespace
