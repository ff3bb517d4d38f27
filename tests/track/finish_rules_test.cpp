// The ends of a run that complete a level: finish obstacles, the finish number and the stairs.
#include <algorithm>

#include "engine/fracture/fracture.h"
#include "tests/support/case_names.h"
#include "tests/track/track_world.h"
#include "track/destroy_mesh.h"
#include "track/greater_number_finish.h"
#include "track/stair_step.h"

namespace tracktest {
namespace {

struct FinishRules : TrackWorld {
  // Counts live fragments by a part of their name. Objects already marked for destruction are
  // skipped, since they can still be in the scene's list.
  int fragments() {
    int n = 0;
    for (auto& go : world->activeScene().objects())
      if (!go->destroyPending() && go->name.find("_Fragment") != std::string::npos) ++n;
    return n;
  }
  // A store without the key reads as 0, so 1 after a run means that one level was completed.
  int currentLevel() { return store->getInt("CurrentLevel", 0); }
};

// An equal number still smashes: 20 breaks the 5, the 10 and the 20, and the 40 stops it. The
// obstacles stand at z = 15, 25, 35 and 45, behind the run-in at 5.
TEST_F(FinishRules, TwentySmashesFiveTenAndTwentyAndStopsAtForty) {
  json track = json::array({at("CompleteRunIn", 5)});
  const int values[] = {5, 10, 20, 40};
  for (int i = 0; i < 4; ++i)
    track.push_back(at("FinishObstacle", 15.f + 10.f * i, {{"CompleteObstacleValue", {{"value", values[i]}}}},
                       "O" + std::to_string(i)));
  load(level(track), 20);
  ASSERT_TRUE(runUntil([&] { return rules().IsCompleteObstacle; }, 5));
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    // The local json `track` hides the fixture's method of the same name, so the method needs
    // `this->`. The `track::` qualifier still finds the namespace, because lookup before `::`
    // ignores variables.
    EXPECT_FALSE(this->track("O" + std::to_string(i))->activeSelf());
    EXPECT_TRUE(this->track("O" + std::to_string(i))->getComponent<track::DestroyMesh>()->Istrigger);
  }
  EXPECT_TRUE(this->track("O3")->activeSelf());
  EXPECT_FLOAT_EQ(mover().moveSpeed, 45);  // 30 from the run-in, +5 for each smash
  EXPECT_FALSE(mover().enabled());
  EXPECT_TRUE(rules().IsLastObstacle);
  EXPECT_EQ(world->findObjectOfType<engine::Fracture>()->targetFragmentCount, 50);
  // Three smashed obstacles at 50 fragments apiece; the fourth stays whole and adds none.
  EXPECT_EQ(fragments(), 150);
  EXPECT_EQ(currentLevel(), 1);
  EXPECT_TRUE(sent("Complete_level_1"));
}

// The level has no run-in, so even a value of 1 against 20 neither breaks the obstacle nor
// completes the level.
TEST_F(FinishRules, ObstaclesBeforeTheRunInOnlyVibrate) {
  load(level({at("FinishObstacle", 5, {{"CompleteObstacleValue", {{"value", 1}}}}, "O")}), 20);
  seconds(1.2);
  EXPECT_TRUE(track("O")->activeSelf());
  EXPECT_EQ(presets(), std::vector<std::string>{"LightImpact"});
  EXPECT_EQ(currentLevel(), 0);
}

struct FinishNumberCase {
  const char* name;
  int start;
  bool completes;
};

struct FinishNumber : FinishRules, testing::WithParamInterface<FinishNumberCase> {};

TEST_P(FinishNumber, BreaksOnlyWhenTheNumberIsLarger) {
  const FinishNumberCase& c = GetParam();
  load(level({at("FinishNumber", 10, {{"GreaterNumberFinish", {{"IsLowerNum", true}}}}, "F")}), c.start);
  // A stopped mover marks the end of the run in both outcomes, so one wait serves the failing and
  // the completing case.
  ASSERT_TRUE(runUntil([&] { return !mover().enabled(); }, 3));
  EXPECT_EQ(rules().IsFail, !c.completes);
  EXPECT_EQ(currentLevel(), c.completes ? 1 : 0);
  EXPECT_EQ(sent("Complete_level_1"), c.completes);
  // The hidden left half of the digit stands for the break: it must be off after a win and still
  // on after a failure.
  EXPECT_EQ(!track("F/Number0/Left")->activeSelf(), c.completes);
}

INSTANTIATE_TEST_SUITE_P(Cases, FinishNumber,
                         testing::Values(FinishNumberCase{"EqualFails", 10, false},
                                         FinishNumberCase{"LargerBreaksIt", 11, true}),
                         test::ByName());

// The broken number's fragments jostle the stopped number back into the finish's solid collider;
// those later contacts must not complete the level again.
TEST_F(FinishRules, ABrokenFinishNumberCompletesTheLevelOnce) {
  load(level({at("FinishNumber", 10, {{"GreaterNumberFinish", {{"IsLowerNum", true}}}}, "F")}), 50);
  ASSERT_TRUE(runUntil([&] { return !mover().enabled(); }, 3));
  // The mover has already stopped, so these seconds are there to let late contacts happen before
  // the counts are taken.
  seconds(4);
  EXPECT_EQ(currentLevel(), 1);
  std::vector<std::string> all = events();
  EXPECT_EQ(std::count(all.begin(), all.end(), "Complete_level_1"), 1);
  EXPECT_EQ(plays("Brick"), 1u) << "broken once";
}

TEST_F(FinishRules, LevelIndexOneAlwaysTakesTheFirstFinishNumber) {
  // Several seeds are tried so that a random pick of the finish number would show up as a
  // different choice in at least some rounds.
  for (std::uint64_t seed = 1; seed <= 6; ++seed) {
    SCOPED_TRACE(seed);
    SetUp();
    // Reseeding comes after SetUp and before the load, so that whatever the load draws comes from
    // this seed.
    world->random().reseed(seed);
    load(level({at("FinishNumber", 30, {}, "F")}), 5, {{"CurrentLevel", 1}});
    EXPECT_EQ(track::GreaterNumberFinish::Instance(*world)->CurrentNumber, 0);
    EXPECT_TRUE(track("F/Number0")->activeSelf());
    EXPECT_FALSE(track("F/Number1")->activeSelf());
  }
}

TEST_F(FinishRules, StairWhoseFirstStepBlocksEndsThereAtTimeScaleTwo) {
  json stairs = at("Stairs", 10, {}, "S");
  // The override reaches into the template and gives the first step the value 5, equal to the
  // starting number, which is enough for that step to block. The stairs then end the level as
  // completed, not failed.
  stairs["override"] = {{"Step0/Colliding", {{"NextValue", 5}}}};
  load(level({at("StairStart", 5), stairs}), 5);
  ASSERT_TRUE(runUntil([&] { return mover().IsCompleteBounce; }, 3));
  EXPECT_TRUE(rules().IsStairEnding);
  EXPECT_DOUBLE_EQ(world->time().timeScale, 2.0);
  EXPECT_EQ(currentLevel(), 1);
  EXPECT_TRUE(sent("Complete_level_1"));
  EXPECT_EQ(plays("Win"), 1u);
  EXPECT_TRUE(track("S")->getComponent<track::MoveIt>()->enabled());
}

}  // namespace
}  // namespace tracktest
