// Track objects whose values sit at the ends of the int range (or beyond it, for the float
// factors): the number stays at the end of the range it was pushed past and keeps running,
// instead of wrapping to the other end (which fails or restarts the run). The sanitizer builds
// also see any signed overflow or out-of-range float cast on the way.
#include <climits>

#include "tests/support/case_names.h"
#include "tests/track/track_world.h"

namespace tracktest {
namespace {

struct RangeCase {
  const char* name;
  json object;  // one track object 5 ahead of the number (named "X")
  int start;
  int result;  // the number shown and compared once the object is met
};

json gate(bool green, int v) {
  return at("Gate", 5, {{"GateController", {{"Value", v}, {"IsGreen", green}, {"IsRed", !green}}}}, "X");
}
json multiplier(float f) { return at("Gate2X", 5, {{"MuliplicationValue", {{"valuemultiplierfloat", f}}}}, "X"); }
json loose(int v) { return at("Collectable", 5, {{"NumberValue", {{"Value", v}}}}, "X"); }

const RangeCase kRange[] = {
    {"a gate adding the largest int", gate(true, INT_MAX), 5, INT_MAX},
    {"a gate taking away the smallest int", gate(false, INT_MIN), 5, INT_MAX},
    {"a loose number taken near the largest int", loose(5), INT_MAX - 2, INT_MAX},
    {"a multiplier of 3e38", multiplier(3e38f), 7, INT_MAX},
    {"a multiplier of 1.5 past 2^31", multiplier(1.5f), 2000000000, INT_MAX},
};

struct NumberRange : TrackWorld, testing::WithParamInterface<RangeCase> {};

TEST_P(NumberRange, StaysAtTheEndOfTheRangeAndRuns) {
  const RangeCase& c = GetParam();
  load(level({c.object}), c.start);
  ASSERT_TRUE(runUntil([&] { return z() > 7; }, 3));
  EXPECT_EQ(number().number, c.result);
  EXPECT_EQ(value().Value, c.result);
  EXPECT_FALSE(rules().IsFail);
  seconds(0.5);
  EXPECT_GT(z(), 8.f) << "the number at the end of the range keeps running";
  EXPECT_EQ(reloads(), 0u) << "and the level is not restarted";
}

INSTANTIATE_TEST_SUITE_P(Cases, NumberRange, testing::ValuesIn(kRange), test::ByName());

}  // namespace
}  // namespace tracktest
