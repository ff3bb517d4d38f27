// A "2X" gate tells its real effect: the label from its factor, and a shrinking gate's frame
// differs in shape from a growing one's.
#include "track/multiplier_gate.h"

#include "engine/ui/text.h"
#include "tests/support/case_names.h"
#include "tests/track/track_world.h"

namespace tracktest {
namespace {

// Tests the multiplier gate at two levels. A table of factors goes straight through the label
// function with no world loaded, and then two real gate copies are loaded to see that label and
// frame both follow the factor. The second part depends on the world fixture building the level
// and running a frame before any child object is read.
struct FactorCase {
  const char* name;
  float factor;
  const char* label;
};

struct MultiplierLabels : testing::TestWithParam<FactorCase> {};

TEST_P(MultiplierLabels, TellTheFactorAsAProductOrADivision) {
  EXPECT_EQ(track::multiplierLabel(GetParam().factor), GetParam().label);
}

// A factor below one reads as a division only where its reciprocal is short: 1 / 0.4 = 2.5 gives
// "÷2.5", while 1 / 0.75 = 1.333... and 1 / 0.3 = 3.333... keep the product form. Zero has no
// reciprocal, so it stays "×0".
INSTANTIATE_TEST_SUITE_P(Cases, MultiplierLabels,
                         testing::Values(FactorCase{"Two", 2, "×2"}, FactorCase{"OneAndAHalf", 1.5f, "×1.5"},
                                         FactorCase{"OneAndAQuarter", 1.25f, "×1.25"}, FactorCase{"One", 1, "×1"},
                                         FactorCase{"Half", 0.5f, "÷2"}, FactorCase{"Quarter", 0.25f, "÷4"},
                                         FactorCase{"TwoFifths", 0.4f, "÷2.5"},
                                         FactorCase{"ThreeQuarters", 0.75f, "×0.75"},
                                         FactorCase{"AThird", 1.f / 3, "÷3"}, FactorCase{"ThreeTenths", 0.3f, "×0.3"},
                                         FactorCase{"Zero", 0, "×0"}),
                         test::ByName());

struct MultiplierGates : TrackWorld {};

TEST_F(MultiplierGates, ShowTheSpikedFrameOnlyBelowOneAndLabelFromTheFactorNotTheTemplate) {
  load(level(
           {at("Gate2X", 20, {{"MuliplicationValue", {{"valuemultiplierfloat", 1.5}}}}, "Grow"),
            at("Gate2X", 30,
               {{"MuliplicationValue", {{"valuemultiplierfloat", 0.5}}}, {"Label/Text", {{"text", "x2"}}}}, "Shrink")}),
       2, json::object(), false);
  frames(1);
  EXPECT_EQ(track("Grow/Label")->getComponent<engine::Text>()->text, "×1.5");
  // 1 / 0.5 = 2, so the text becomes "÷2" although the override put "x2" there.
  EXPECT_EQ(track("Shrink/Label")->getComponent<engine::Text>()->text, "÷2") << "a label the level wrote is rewritten";
  EXPECT_TRUE(track("Grow/Body")->activeSelf());
  EXPECT_FALSE(track("Grow/BadLook")->activeSelf());
  EXPECT_FALSE(track("Shrink/Body")->activeSelf());
  EXPECT_TRUE(track("Shrink/BadLook")->activeSelf());
}

}  // namespace
}  // namespace tracktest
