// The small track components: gate labels in the numeral styles, the vibration switch, the
// number slot, the height lock, the ground probe, and the end-of-run texts.
#include "engine/mesh/mesh_renderer.h"
#include "engine/ui/text.h"
#include "game/level/level_manager.h"
#include "tests/support/case_names.h"
#include "tests/track/track_world.h"
#include "track/change_number_pos.h"
#include "track/freeze_y_position.h"
#include "track/gate_controller.h"
#include "track/ground_check.h"
#include "track/mesh_breaker.h"

namespace tracktest {
namespace {

// Exercises small track components inside a loaded level and reads the result from their texts,
// active flags, transforms and console lines. Most tests load without starting the run and step a
// frame or two, so the component is seen on its own; the haptics and number slot tests let the
// number run into the object. Stored settings go in through the prefs given to the load, or
// straight into the store when a change after loading is the point.
struct LabelCase {
  const char* name;
  bool red, green;
  json prefs;
  const char* modern;
  const char* arabic;
  const char* hindi;
  const char* shown;  // the one label shown
};

struct GateLabels : TrackWorld, testing::WithParamInterface<LabelCase> {};

TEST_P(GateLabels, CarryTheSignAndShowTheStoredStyle) {
  const LabelCase& c = GetParam();
  // The Hindi text starts as a bare digit because its sign is put in front of whatever the label
  // already holds. With both flags set the minus goes on first and the plus after it, giving
  // "+-५", while the other two labels end with the plus alone.
  load(level({at("Gate", 20,
                 {{"GateController", {{"Value", 5}, {"IsRed", c.red}, {"IsGreen", c.green}}},
                  {"HindiLabel/Text", {{"text", "५"}}}},
                 "G")}),
       2, c.prefs, false);
  frames(1);
  auto text = [&](const char* label) { return track(std::string("G/") + label)->getComponent<engine::Text>()->text; };
  EXPECT_EQ(text("Label"), c.modern);
  EXPECT_EQ(text("ArabicLabel"), c.arabic);
  EXPECT_EQ(text("HindiLabel"), c.hindi);
  // Compared for all three labels, so a second label left visible fails as surely as the right one
  // being hidden.
  for (const char* label : {"Label", "ArabicLabel", "HindiLabel"})
    EXPECT_EQ(track(std::string("G/") + label)->activeSelf(), std::string(label) == c.shown) << label;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GateLabels,
    testing::Values(LabelCase{"RedModern", true, false, json::object(), "-5", "-٥", "-५", "Label"},
                    LabelCase{"RedHindi", true, false, {{"SelectHindiNum", 1}}, "-5", "-٥", "-५", "HindiLabel"},
                    LabelCase{"GreenArabic", false, true, {{"SelectArabicNum", 1}}, "+5", "+٥", "+५", "ArabicLabel"},
                    LabelCase{"BothFlags", true, true, json::object(), "+5", "+٥", "+-५", "Label"}),
    test::ByName());

struct TrackObjects : TrackWorld {};

TEST_F(TrackObjects, SwitchingTheNumeralStyleUpdatesEveryGate) {
  load(level({at("Gate", 20, {}, "A"), at("Gate", 30, {}, "B")}), 2, json::object(), false);
  frames(1);
  store->setInt("SelectArabicNum", 1);
  // The gates have already picked their labels by now, so each one is told to read the store
  // again, through the list the level manager keeps.
  for (auto& g : game::LevelManager::Instance(*world)->gateControllers)
    g->getComponent<track::GateController>()->ChangeModernNum();
  for (const char* g : {"A", "B"}) {
    EXPECT_TRUE(track(std::string(g) + "/ArabicLabel")->activeSelf());
    EXPECT_FALSE(track(std::string(g) + "/Label")->activeSelf());
  }
  // One line per gate; a higher count would mean a gate had switched more than once or already at
  // load.
  EXPECT_EQ(logCount("IsHereForGatesArabic"), 2);
}

TEST_F(TrackObjects, VibrationSwitchedOffInTheSettingsPlaysNoPreset) {
  load(level({at("Gate", 5, {{"GateController", {{"Value", 1}, {"IsGreen", true}}}})}), 2, {{"Haptics", 1}});
  seconds(1);
  // 2 + 1 = 3 proves the gate was really met, so the empty haptics list below is not just a missed
  // contact.
  EXPECT_EQ(number().number, 3);
  EXPECT_TRUE(haptics().empty());
}

TEST_F(TrackObjects, NumberSlotWithoutItsEffectOnlyTracksTheBody) {
  load(level({at("NumberSlot", 5, {{"ChangeNumberPos", {{"IsNumEffect", false}}}}, "S")}), 2);
  auto* slot = track("S")->getComponent<track::ChangeNumberPos>();
  ASSERT_TRUE(runUntil([&] { return slot->isStay(); }, 2));
  EXPECT_EQ(slot->CurrentNo.get(), &playerObject().transform().child(0)->gameObject());
  // The slot stays at its own z while the number passes; only its reference to the number's first
  // child is set.
  EXPECT_FLOAT_EQ(track("S")->transform().position().z, 5);
  ASSERT_TRUE(runUntil([&] { return !slot->isStay(); }, 2));
}

TEST_F(TrackObjects, FreezeYPositionKeepsTheStartHeight) {
  load(level(json::array()), 2, json::object(), false);
  engine::GameObject* go = world->createObject("Floating");
  go->transform().localPosition = {1, 3, 2};
  go->addComponent<track::FreezeYPosition>();
  // This frame lets the component take y = 3 as its height before the object is moved. In the next
  // one only y is put back, so x and z keep their new values.
  frames(1);
  go->transform().localPosition = {4, 9, 6};
  frames(1);
  EXPECT_EQ(go->transform().position(), (engine::Vec3{4, 3, 6}));
}

TEST_F(TrackObjects, GroundCheckNeedsBothProbesOnTheGround) {
  load(level(json::array()), 2, json::object(), false);
  engine::GameObject* go = world->createObject("Probe");
  engine::GameObject* a = world->createObject("A", &go->transform());
  engine::GameObject* b = world->createObject("B", &go->transform());
  a->transform().localPosition = {0, 0.05f, 10};
  b->transform().localPosition = {0, 0.05f, 200};  // beyond the ground strip
  auto* check = go->addComponent<track::GroundCheck>();
  // Both probes are assigned before any frame runs, since the check reads them as it updates.
  check->rayobj1 = a;
  check->rayobj2 = b;
  frames(2);
  // The result is kept per world, not on the component, so it is read through the session.
  EXPECT_FALSE(track::GroundCheck::session(*world).isGrounded);
  EXPECT_GE(logCount("Object is not grounded."), 1);
  b->transform().localPosition = {0, 0.05f, 20};
  frames(2);
  EXPECT_TRUE(track::GroundCheck::session(*world).isGrounded);
}

TEST_F(TrackObjects, MeshBreakerMakesOnePiecePerTriangleAndHidesTheSource) {
  load(level(json::array()), 2, json::object(), false);
  engine::GameObject* bare = world->createObject("Bare");
  bare->addComponent<track::MeshBreaker>()->Breaker();
  EXPECT_EQ(logCount("MeshFilter component not found!"), 1);
  engine::GameObject* box = world->find("Levels/L0/Ground");
  box->addComponent<track::MeshBreaker>()->BreakMesh();
  // Pieces are named by the index of their triangle's first corner. A box has 12 triangles and 36
  // indices, so the names go 0, 3, ... 33, and 36 would be one piece too many.
  EXPECT_NE(world->find("MeshPiece0"), nullptr);
  EXPECT_NE(world->find("MeshPiece33"), nullptr);
  EXPECT_EQ(world->find("MeshPiece36"), nullptr);
  EXPECT_FALSE(box->getComponent<engine::MeshRenderer>()->enabled());
}

struct IncomeCase {
  float income;
  const char* text;
};
void PrintTo(const IncomeCase& c, std::ostream* os) { *os << c.text; }

struct IncomeText : TrackWorld, testing::WithParamInterface<IncomeCase> {};

TEST_P(IncomeText, ShowsTheIncomeWithADotZeroOnlyForOne) {
  // These prefs are applied after the fixture's own income of 1.0 and so replace it.
  load(level(json::array()), 2, {{"CurrentIncome", GetParam().income}}, false);
  rules().adanim();
  auto* text = game::GameManager::Instance(*world)->MultiplierText.get();
  EXPECT_TRUE(text->gameObject().activeSelf());
  EXPECT_EQ(text->text, GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Cases, IncomeText,
                         testing::Values(IncomeCase{1.f, "x1.0"}, IncomeCase{1.5f, "x1.5"}, IncomeCase{2.f, "x2"},
                                         // Seven significant digits, as every float the player reads.
                                         IncomeCase{1.234567f, "x1.234567"}, IncomeCase{1.3000001f, "x1.3"}),
                         [](const testing::TestParamInfo<IncomeCase>& i) { return test::caseName(i.param.text); });

}  // namespace
}  // namespace tracktest
