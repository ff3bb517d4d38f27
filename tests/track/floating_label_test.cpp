// The sign that rises from a gate the number takes: what it reads, its colour, where it goes and
// that it goes away. Through real trigger contacts on the real gate templates.
#include "track/floating_label.h"

#include "engine/ui/text.h"
#include "tests/track/track_world.h"

namespace tracktest {
namespace {

using player::NumeralStyle;

struct SignCase {
  const char* name;
  json gate;  // the track object at z = 5
  int start;
  json prefs;
  const char* reads;  // "" when no sign may rise
  // An alpha of 0 means the colour is not compared, as in the multiplier cases and the one with no
  // sign.
  engine::Color colour;
};
// googletest finds this by argument-dependent lookup, so it has to stay in the namespace of
// SignCase. Without it a failing case would not be printed by its name.
void PrintTo(const SignCase& c, std::ostream* os) { *os << c.name; }

constexpr engine::Color kGreen{0x19 / 255.f, 0xd3 / 255.f, 0x6b / 255.f, 1};
constexpr engine::Color kRed{1, 0x2d / 255.f, 0x46 / 255.f, 1};

// Both flags are written, as opposites, so neither is left to the template's default.
json gate(bool green, int v) {
  return at("Gate", 5, {{"GateController", {{"Value", v}, {"IsGreen", green}, {"IsRed", !green}}}}, "G");
}
json multiplierGate(float factor) {
  return at("Gate2X", 5, {{"MuliplicationValue", {{"valuemultiplierfloat", factor}}}}, "G");
}

struct GateSigns : TrackWorld, testing::WithParamInterface<SignCase> {
  std::vector<track::FloatingLabel*> signs() { return world->findObjectsOfType<track::FloatingLabel>(); }
};

TEST_P(GateSigns, RiseFromTheTakenGateInItsColourAndGo) {
  const SignCase& c = GetParam();
  load(level({c.gate}), c.start, c.prefs);
  // There are three ways out: a sign appears, the run fails, or the number is two units past the
  // gate at z = 5. The last keeps a missing sign from using up the whole time limit, and the
  // assertion below reports it.
  ASSERT_TRUE(runUntil([&] { return !signs().empty() || rules().IsFail || z() > 7; }, 3));
  if (!*c.reads) {
    EXPECT_TRUE(signs().empty()) << "a gate that fails the run shows no sign";
    return;
  }
  // Fatal, because front() on an empty list is undefined.
  ASSERT_EQ(signs().size(), 1u);
  track::FloatingLabel* sign = signs().front();
  ASSERT_TRUE(sign->Label);
  EXPECT_EQ(sign->Label->text, c.reads);
  if (c.colour.a > 0) {
    EXPECT_EQ(sign->Label->color, c.colour) << "the colour of the frame the gate shows";
  }
  const float y0 = sign->transform().position().y;
  seconds(0.3);
  // Checked before the pointer is used again: a sign that went away too early would leave it
  // dangling. At 0.3 s the sign must live, and by 1.3 s it must be gone.
  ASSERT_EQ(signs().size(), 1u);
  EXPECT_GT(sign->transform().position().y, y0) << "it rises";
  EXPECT_GT(sign->transform().position().z, z()) << "it stays ahead of the runner, in view";
  seconds(1);
  EXPECT_TRUE(signs().empty()) << "gone after its lifetime";
  // The template is found by name while signs() is empty, so the template itself does not count as
  // a sign.
  EXPECT_TRUE(world->find("GateLabel")) << "the template stays for the next gate";
}

// The failing case subtracts 7 from 7: a gate equal to the number already fails the run. The digit
// cases choose their numerals through the stored preference, and the sign in front stays a plain +
// or -.
INSTANTIATE_TEST_SUITE_P(
    Cases, GateSigns,
    testing::Values(SignCase{"AddingGate", gate(true, 3), 2, json::object(), "+3", kGreen},
                    SignCase{"SubtractingGate", gate(false, 2), 5, json::object(), "-2", kRed},
                    SignCase{"SubtractingGateTooLargeFails", gate(false, 7), 7, json::object(), "", {}},
                    SignCase{"MultiplierWhole", multiplierGate(2), 4, json::object(), "\u00d72", {0, 0, 0, 0}},
                    SignCase{"MultiplierFraction", multiplierGate(1.5f), 4, json::object(), "\u00d71.5", {0, 0, 0, 0}},
                    SignCase{"ArabicDigits", gate(true, 12), 2, {{"SelectArabicNum", 1}}, "+\u0661\u0662", kGreen},
                    SignCase{"HindiDigits", gate(false, 3), 9, {{"SelectHindiNum", 1}}, "-\u0969", kRed}),
    [](const auto& i) { return std::string(i.param.name); });

}  // namespace
}  // namespace tracktest
