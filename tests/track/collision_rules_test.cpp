// Solid track objects: reducible obstacles count the number down, cutter blades wear it down,
// and a larger collectable is a crash that offers a revive.
#include "tests/support/case_names.h"
#include "tests/track/track_world.h"
#include "track/reduce_able_object.h"

namespace tracktest {
namespace {

// Counts the physics steps a solid contact lasts, from the obstacle's side.
struct StepCounter : engine::Component {
  static constexpr const char* kTypeName = "StepCounter";
  // The step in which contact begins counts as the first, since enter and stay both add one.
  int steps = 0;
  void onCollisionEnter(const engine::Collision&) override { ++steps; }
  void onCollisionStay(const engine::Collision&) override { ++steps; }
};

struct CollisionRules : TrackWorld {
  void SetUp() override {
    TrackWorld::SetUp();
    // This has to follow the base SetUp, because the type list is reached through `world`, and has
    // to come before holdFor adds the component to an obstacle.
    world->types().add<StepCounter>();
  }
  // Runs until the object named `name` has been touched for `steps` physics steps, then takes it away.
  void holdFor(const std::string& name, int steps) {
    auto* counter = track(name)->addComponent<StepCounter>();
    // A failed ASSERT leaves only this helper, not the test that called it, so the caller's own
    // checks still run. The comparison is `>=` so that a count which moves by more than one
    // between two looks still ends the wait.
    ASSERT_TRUE(runUntil([&] { return counter->steps >= steps; }, 5));
    track(name)->setActive(false);
    frames(2);
  }
};

// Depth goes into the z scale alone, so it lengthens the obstacle along the track and leaves its
// width and height at 1.
json reducible(float z, int value, float depth, const std::string& name) {
  json o = at("ReducibleObstacle", z, {{"ReduceAbleObject", {{"Value", value}}}}, name);
  o["scale"] = {1, 1, depth};
  return o;
}

// The number ends one above start minus value, because one unit of the value is already used up
// when the target is set: 50 - (20 - 1) = 31. The rules' target, the shown number and the stored
// value must all agree on it.
TEST_F(CollisionRules, ReducibleCountsDownToTheNumberLessTheValueAfterOneStep) {
  load(level({reducible(5, 20, 30, "R")}), 50);
  ASSERT_TRUE(runUntil([&] { return rules().isCollided; }, 2));
  // Both conditions are needed: the obstacle has to be gone and the contact flag has to be cleared
  // before the final number is read.
  ASSERT_TRUE(runUntil([&] { return !track("R")->activeSelf() && !rules().isCollided; }, 3));
  EXPECT_EQ(rules().finalNumber, 31);
  EXPECT_EQ(number().number, 31);
  EXPECT_EQ(value().Value, 31);
  EXPECT_FALSE(track("R")->activeSelf());
  EXPECT_EQ(logCount("IsItHere"), 1);
  EXPECT_FALSE(world->find("DecreaseSound")->activeSelf());
  // The steady buzz of the contact, once, whatever the vibration setting says.
  int constants = 0;
  // Other kinds of haptics may be recorded in the same run, so amplitude and duration are compared
  // for the constant ones alone.
  for (auto& c : haptics())
    if (c.kind == engine::RecordingHaptics::Kind::Constant) {
      ++constants;
      EXPECT_FLOAT_EQ(c.amplitude, 0.05f);
      EXPECT_FLOAT_EQ(c.duration, 0.8f);
    }
  EXPECT_EQ(constants, 1);
  seconds(2.5);
  EXPECT_EQ(mover().moveSpeed, 10);  // the delayed IncreaseSpeed calls restored the level speed
}

struct SecondObstacle {
  const char* name;
  float z;
  // The number once B is gone. For the late touch, A first leaves 50 - (5 - 1) = 46, then B leaves
  // 46 - (20 - 1) = 27. For the early touch, B adds no loss of its own and 46 stays.
  int shown;
};

struct ReducibleTarget : CollisionRules, testing::WithParamInterface<SecondObstacle> {};

TEST_P(ReducibleTarget, IsTakenAgainOnlyAfterATenthOfASecondOff) {
  const SecondObstacle& c = GetParam();
  load(level({reducible(5, 5, 30, "A"), reducible(c.z, 20, 30, "B")}), 50);
  // The wait is on B, the later obstacle, so A's countdown and any handover between the two are
  // over when the number is read.
  ASSERT_TRUE(runUntil([&] { return !track("B")->activeSelf() && !rules().isCollided; }, 5));
  EXPECT_EQ(number().number, c.shown);
}

INSTANTIATE_TEST_SUITE_P(Cases, ReducibleTarget,
                         // A takes 4 before the first counted frame: target 46. Right behind it, B
                         // keeps that target; further on, B sets its own from what it holds then.
                         testing::Values(SecondObstacle{"TouchedAtOnceKeepsTheFirstTarget", 5.7f, 46},
                                         SecondObstacle{"TouchedLaterTakesItsOwn", 12.f, 27}),
                         test::ByName());

struct CutterCase {
  const char* name;
  int start;
  bool failing;
  // Steps of contact before the cutter is switched off. Neither 25 nor 12 is a multiple of ten, so
  // a contact that runs a few steps longer gives the same result: 25 to 29 steps hold two full
  // tens, 12 to 19 hold one.
  int steps;
  int shown;
};

struct CutterRule : CollisionRules, testing::WithParamInterface<CutterCase> {};

TEST_P(CutterRule, TakesOnePerTenStepsOfContact) {
  const CutterCase& c = GetParam();
  load(level({at("Cutter", 3, {}, "C")}), c.start);
  // Set after the load, which brings in the rules object, and before the cutter at z = 3 is
  // reached, so the whole contact happens in the failing state.
  rules().IsFail = c.failing;
  holdFor("C", c.steps);
  EXPECT_EQ(number().number, c.shown);
}

INSTANTIATE_TEST_SUITE_P(Cases, CutterRule,
                         testing::Values(CutterCase{"TwentyFiveStepsTakeTwo", 5, false, 25, 3},
                                         CutterCase{"FailingNumberIsUntouched", 5, true, 25, 5},
                                         CutterCase{"OneFailsInsteadOfSubtracting", 1, false, 12, 0}),
                         test::ByName());

// The number 2 meets a 5, is revived, and then meets a 9. The second crash shows that the revive
// put the rules back into a state where a crash is noticed again.
TEST_F(CollisionRules, CrashIntoALargerCollectableThenReviveAndCrashAgain) {
  load(level({at("Collectable", 5, {{"NumberValue", {{"Value", 5}}}}, "Big"),
              at("Collectable", 20, {{"NumberValue", {{"Value", 9}}}}, "Bigger")}),
       2);
  ASSERT_TRUE(runUntil([&] { return rules().IsNotDestroy; }, 2));
  EXPECT_TRUE(rules().IsFail);
  EXPECT_FALSE(mover().enabled());
  EXPECT_EQ(rules().LastTriggerNum.get(), track("Big"));
  EXPECT_EQ(presets(), std::vector<std::string>{"Warning"});
  EXPECT_TRUE(sent("Fail_GreaterNoCollide_level_1"));
  seconds(1.5);
  // Checked on both sides of the moment: the panel is still closed 1.5 s after the crash and open
  // by 1.65 s.
  EXPECT_FALSE(world->find("UI/Revive")->activeSelf());
  seconds(0.15);
  EXPECT_TRUE(world->find("UI/Revive")->activeSelf());

  rules().OnClickWatchAdRevivePannel();
  frames(3);
  EXPECT_TRUE(sent("Rewarded_ReviveGame1"));
  EXPECT_TRUE(sent("Rewarded_Completed1ReviveGame_Btn"));
  EXPECT_FALSE(world->find("UI/Revive")->activeSelf());
  EXPECT_FALSE(track("Big")->activeSelf());
  // The crash and the revive leave the number as it was, so it is still smaller than the 9 that
  // follows.
  EXPECT_EQ(number().number, 2);
  EXPECT_EQ(value().Value, 2);
  EXPECT_TRUE(mover().enabled());
  EXPECT_FALSE(rules().IsNotDestroy);

  // This wait means something only because the flag was seen cleared just above; otherwise the
  // first crash would satisfy it at once.
  ASSERT_TRUE(runUntil([&] { return rules().IsNotDestroy; }, 3));
  EXPECT_EQ(rules().LastTriggerNum.get(), track("Bigger"));
  EXPECT_EQ(reloads(), 0u);
}

TEST_F(CollisionRules, DecliningTheReviveClosesThePanelAfterThreeTenthsAndReloads) {
  load(level({at("Collectable", 5, {{"NumberValue", {{"Value", 5}}}})}), 2);
  ASSERT_TRUE(runUntil([&] { return world->find("UI/Revive")->activeSelf(); }, 4));
  // Taken before the decline, so the check at the end measures the one request that declining
  // adds, whatever was asked for earlier.
  const size_t interstitials = interstitialRequests();
  rules().OnClickNoThanksRevivePannel();
  // The panel must still be open after 0.25 s and the reload must have happened by 0.35 s, which
  // brackets the three tenths.
  seconds(0.25);
  EXPECT_TRUE(world->find("UI/Revive")->activeSelf());
  EXPECT_EQ(reloads(), 0u);
  seconds(0.1);
  EXPECT_EQ(reloads(), 1u);
  EXPECT_EQ(interstitialRequests(), interstitials + 1);
}

}  // namespace
}  // namespace tracktest
