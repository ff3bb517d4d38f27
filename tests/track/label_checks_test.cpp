// What a level says on its track objects is checked against what they do when the level loads:
// gate flags, gate and multiplier labels, finish block labels. One message each, naming the file,
// the object and the field; a truthful level loads silently.
#include "tests/support/case_names.h"
#include "tests/track/track_world.h"
#include "track/label_reading.h"
#include "track/value_holders.h"

namespace tracktest {
namespace {

struct LabelCase {
  const char* name;
  json object;          // one track object of the level, named "T"
  // An empty string is the mark for "no message" and becomes an empty list of errors in the test.
  const char* message;  // the one load message after "levels/T.json: object \"L0/T\": ", or "" for none
};

// Puts the controller's fields and any label overrides side by side in one object. Fields left out
// of `controller` keep the template's values, which several cases rely on: the template is green,
// so giving IsRed alone leaves both flags true.
json gate(json controller, json labels = json::object()) {
  json o = {{"GateController", std::move(controller)}};
  o.update(labels);
  return at("Gate", 10, o, "T");
}
// Without a label override the template's "x2" stays, so a factor of 1.5 alone already makes label
// and gate disagree.
json multiplier(double factor, json labels = json::object()) {
  json o = {{"MuliplicationValue", {{"valuemultiplierfloat", factor}}}};
  o.update(labels);
  return at("Gate2X", 10, o, "T");
}
// Without a label override the block labels itself from its value, so there is nothing to disagree
// with.
json block(int value, json labels = json::object()) {
  json o = {{"CompleteObstacleValue", {{"value", value}}}};
  o.update(labels);
  return at("FinishObstacle", 10, o, "T");
}
json text(const char* t) { return {{"text", t}}; }

const LabelCase kCases[] = {
    {"only IsRed on the green template", gate({{"Value", 3}, {"IsRed", true}}),
     "GateController.IsGreen: true while IsRed is true too: the gate adds (IsGreen alone decides) and reads \"+\"; a "
     "subtracting gate needs IsGreen false"},
    {"neither flag", gate({{"Value", 3}, {"IsGreen", false}}),
     "GateController.IsGreen: false while IsRed is false too: the gate subtracts (only IsGreen adds) but its label "
     "shows "
     "no sign; set IsRed"},
    {"red gate set both ways", gate({{"Value", 3}, {"IsGreen", false}, {"IsRed", true}}), ""},
    {"label with another value", gate({{"Value", 3}}, {{"Label/Text", text("+5")}}),
     "GateController.Textvalue: label \"+5\" does not tell what the gate does (+3)"},
    {"label with the other sign",
     gate({{"Value", 3}, {"IsGreen", false}, {"IsRed", true}}, {{"Label/Text", text("+3")}}),
     "GateController.Textvalue: label \"+3\" does not tell what the gate does (-3)"},
    {"Arabic label that fits", gate({{"Value", 12}}, {{"ArabicLabel/Text", text("+\u0661\u0662")}}), ""},
    {"Hindi digits of another value", gate({{"Value", 3}}, {{"HindiLabel/Text", text("\u096B")}}),
     "GateController.HindiText: label \"\u096B\" does not tell what the gate does (+3)"},
    {"Hindi digits that fit", gate({{"Value", 3}}, {{"HindiLabel/Text", text("\u0969")}}), ""},
    {"multiplier keeping the template label", multiplier(1.5),
     "MuliplicationValue.valuemultiplierfloat: Label reads \"x2\" but the gate multiplies by 1.5"},
    {"multiplier labelled with its factor", multiplier(1.5, {{"Label/Text", text("\u00D71.5")}}), ""},
    {"halving multiplier labelled as a division", multiplier(0.5, {{"Label/Text", text("\u00F72")}}), ""},
    {"halving multiplier labelled x2", multiplier(0.5, {{"Label/Text", text("x2")}}),
     "MuliplicationValue.valuemultiplierfloat: Label reads \"x2\" but the gate multiplies by 0.5"},
    {"finish block labelled with another value", block(5, {{"Label/Text", text("10")}}),
     "CompleteObstacleValue.value: label \"10\" does not show the block's value 5"},
    {"finish block left to label itself", block(50), ""},
};

// The fixture also serves a plain TEST_F below, which has no parameter, so GetParam() must not be
// called from shared set-up code.
struct LabelChecks : TrackWorld, testing::WithParamInterface<LabelCase> {};

TEST_P(LabelChecks, ReportWhatALabelOrFlagGetsWrong) {
  world->loadSceneFromJson("Gameplay", trackScene());
  // Calls the builder directly, because the test needs the returned error list.
  track::LevelBuild b = track::buildLevel(*world, world->activeScene(), level(GetParam().object), "levels/T.json");
  // A wrong label or flag is reported but does not stop the level from being built.
  ASSERT_NE(b.level, nullptr);
  std::vector<std::string> expected;
  if (*GetParam().message) expected.push_back(std::string("levels/T.json: object \"L0/T\": ") + GetParam().message);
  // The whole list is compared, so a second message, or one for a truthful label, fails the case
  // too.
  EXPECT_EQ(b.errors, expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, LabelChecks, testing::ValuesIn(kCases), test::ByName());

// The finish row reads its real values, whatever the template's label said.
TEST_F(LabelChecks, FinishBlocksShowTheirOwnValues) {
  // 5 and 250 differ in length and value, so one fixed template text could not satisfy both
  // checks.
  load(level({at("FinishObstacle", 40, {{"CompleteObstacleValue", {{"value", 5}}}}, "B5"),
              at("FinishObstacle", 50, {{"CompleteObstacleValue", {{"value", 250}}}}, "B250")}),
       2, json::object(), false);
  EXPECT_EQ(object("Levels/L0/B5/Label").getComponent<engine::Text>()->text, "5");
  EXPECT_EQ(object("Levels/L0/B250/Label").getComponent<engine::Text>()->text, "250");
}

struct ReadCase {
  const char* text;
  // Empty when the text is not a factor. "+3" is empty here and "x2" is empty as a signed value,
  // so the two readers do not accept each other's marks; a bare number such as " 12 " suits both.
  std::optional<double> factor;          // as a multiplier's label
  std::optional<long long> signedValue;  // as a gate's label (with its sign)
};

const ReadCase kReads[] = {
    {"x2", 2.0, std::nullopt},
    {"\u00D71.5", 1.5, std::nullopt},
    {"3X", 3.0, std::nullopt},
    {"\u00F74", 0.25, std::nullopt},
    {"x\u0661\u066B\u0665", 1.5, std::nullopt},
    {"+3", std::nullopt, 3},
    {"\u2212\u0967\u0966", std::nullopt, -10},
    {" 12 ", 12.0, 12},
    {"x", std::nullopt, std::nullopt},
    {"\u00F70", std::nullopt, std::nullopt},
    {"+3+", std::nullopt, std::nullopt},
    {"2x2", std::nullopt, std::nullopt},
    {"", std::nullopt, std::nullopt},
};

TEST(LabelReading, ReadsEveryDigitStyleAndRefusesWhatIsNotOneNumber) {
  for (const ReadCase& c : kReads) {
    EXPECT_EQ(track::readFactorLabel(c.text), c.factor) << c.text;
    auto read = track::readSignedLabel(c.text);
    std::optional<long long> value;
    // Sign and value come back separately. Only '-' negates, so a label without a sign counts as
    // positive, as " 12 " does.
    if (read) value = read->sign == '-' ? -read->value : read->value;
    EXPECT_EQ(value, c.signedValue) << c.text;
  }
}

}  // namespace
}  // namespace tracktest
