// Gates and multiplier gates met by a running number, through real trigger contacts.
#include "tests/support/case_names.h"
#include "tests/track/track_world.h"
#include "track/gate_controller.h"

namespace tracktest {
namespace {

struct GateCase {
  const char* name;
  bool green;
  int gate, start;
  // The shown number and the stored value differ in one case: a failing red gate shows 0 while the
  // value keeps the 7 it had.
  int shown, value;
  bool gateHidden, failed;
  float scale;  // the number object's scale after the pop; 1 when there is none
};

struct GateRules : TrackWorld, testing::WithParamInterface<GateCase> {};

TEST_P(GateRules, ChangeTheNumberPopAndHideOrFail) {
  const GateCase& c = GetParam();
  load(
      level({at("Gate", 5, {{"GateController", {{"Value", c.gate}, {"IsGreen", c.green}, {"IsRed", !c.green}}}}, "G")}),
      c.start);
  seconds(1);  // the gate is 5 ahead at 10 per second
  EXPECT_EQ(number().number, c.shown);
  EXPECT_EQ(value().Value, c.value);
  EXPECT_EQ(!track("G")->activeSelf(), c.gateHidden);
  EXPECT_EQ(rules().IsFail, c.failed);
  // Only x is compared.
  EXPECT_FLOAT_EQ(playerObject().transform().localScale->x, c.scale);
}

// A red gate needs a strictly larger number: 8 - 7 leaves 1, but 7 against 7 fails and the gate
// stays visible. The green cases sit at the edges of the pop sizes: 9 gives 1.2, 10 gives 1.3 and
// 999 gives 1.8. The red gate that is passed gives no pop, so its scale stays 1.
INSTANTIATE_TEST_SUITE_P(Cases, GateRules,
                         testing::Values(GateCase{"RedEqualFailsAndStays", false, 7, 7, 0, 7, false, true, 1.5f},
                                         GateCase{"RedSmallerLeavesOne", false, 7, 8, 1, 1, true, false, 1.f},
                                         GateCase{"GreenToNine", true, 1, 8, 9, 9, true, false, 1.2f},
                                         GateCase{"GreenToTen", true, 1, 9, 10, 10, true, false, 1.3f},
                                         GateCase{"GreenTo999", true, 1, 998, 999, 999, true, false, 1.8f}),
                         test::ByName());

struct MultiplyCase {
  const char* name;
  float factor;
  int start, result;
  // The log holds the product before truncation, so it shows the fraction that the number loses.
  const char* logged;  // the product as logged
};

struct MultiplyGate : TrackWorld, testing::WithParamInterface<MultiplyCase> {};

// The fraction is cut off, not rounded: 7 x 1.5 = 10.5 becomes 10, and 7 x 0.5 = 3.5 becomes 3.
// Rounding half up would give 11 and 4.
TEST_P(MultiplyGate, TruncatesTheFloatProduct) {
  const MultiplyCase& c = GetParam();
  load(level({at("Gate2X", 5, {{"MuliplicationValue", {{"valuemultiplierfloat", c.factor}}}}, "X")}), c.start);
  // Waits until the number is two units beyond the gate at z = 5, so the contact is over when the
  // results are read.
  ASSERT_TRUE(runUntil([&] { return z() > 7; }, 3));
  EXPECT_EQ(number().number, c.result);
  EXPECT_EQ(value().Value, c.result);
  EXPECT_FALSE(track("X")->activeSelf());
  EXPECT_EQ(logCount(c.logged), 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, MultiplyGate,
                         testing::Values(MultiplyCase{"OneAndAHalf", 1.5f, 7, 10, "Value10.5"},
                                         MultiplyCase{"Half", 0.5f, 7, 3, "Value3.5"},
                                         MultiplyCase{"SevenDigitsLogged", 1.2345678f, 7, 8, "Value8.641974"}),
                         test::ByName());

}  // namespace
}  // namespace tracktest
