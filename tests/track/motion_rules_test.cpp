// Trigger rules that change how the number moves: jump pads, boosters, slides, lane limits and the
// centre divider.
#include "player/jump_animation.h"
#include "tests/support/case_names.h"
#include "tests/track/track_world.h"

namespace tracktest {
namespace {

struct JumpCase {
  const char* name;
  std::vector<std::pair<float, bool>> pads;  // z, long-jump pad
  double seconds;
  size_t jumps;
  float height;
};

struct JumpPads : TrackWorld, testing::WithParamInterface<JumpCase> {};

TEST_P(JumpPads, JumpOncePerHalfSecondAndKeepTheLongJumpHeight) {
  const JumpCase& c = GetParam();
  json pads = json::array();
  for (auto& [z, isLong] : c.pads) pads.push_back(at(isLong ? "LongJumpPad" : "JumpPad", z));
  load(longGround(level(pads), 200), 5);
  seconds(c.seconds);
  EXPECT_EQ(plays("Jump"), c.jumps);
  EXPECT_FLOAT_EQ(playerObject().getComponent<player::JumpAnimation>()->jumpHeight, c.height);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, JumpPads,
    testing::Values(JumpCase{"SecondPadWithinHalfASecondIsIgnored", {{5, false}, {8, false}}, 1.5, 1, 2},
                    JumpCase{"SecondPadLaterJumpsAgain", {{5, false}, {40, false}}, 6, 2, 2},
                    JumpCase{"LongJumpHeightStays", {{5, true}, {70, false}}, 9, 2, 20}),
    test::ByName());

struct MotionRules : TrackWorld {};

TEST_F(MotionRules, BoostersThreeSecondsApartRestoreTheSpeedFiveSecondsAfterTheFirst) {
  // At 35 per second the second booster, 105 further on, is met 3 seconds after the first.
  load(longGround(level({at("SpeedBooster", 5), at("SpeedBooster", 110, {}, "Second")}), 400), 5);
  ASSERT_TRUE(runUntil([&] { return mover().moveSpeed == 35; }, 2));
  const double first = world->time().time;
  ASSERT_TRUE(runUntil([&] { return mover().moveSpeed != 35; }, 8));
  EXPECT_NEAR(world->time().time - first, 5.0, 0.05);
  EXPECT_GT(z(), 110);  // the second booster was touched and is still counting
  EXPECT_EQ(mover().moveSpeed, 10);
}

TEST_F(MotionRules, SlideLastsFourSeconds) {
  load(level({at("Slide", 8)}), 5);
  ASSERT_TRUE(runUntil([&] { return mover().IsSlide; }, 2));
  seconds(3.9);
  EXPECT_TRUE(mover().IsSlide);
  seconds(0.2);
  EXPECT_FALSE(mover().IsSlide);
}

TEST_F(MotionRules, LimitZoneSetsTheLimitsInsideAndDefaultsOnLeaving) {
  load(level({at("LimitZone", 15, {{"PlayerLimitValue", {{"Left", -3}, {"Right", 2}}}})}), 5);
  ASSERT_TRUE(runUntil([&] { return z() > 10; }, 3));
  EXPECT_FLOAT_EQ(mover().SwapLeftLimit, -3);
  EXPECT_FLOAT_EQ(mover().right, 2);
  ASSERT_TRUE(runUntil([&] { return z() > 27; }, 3));
  EXPECT_FLOAT_EQ(mover().SwapLeftLimit, -7.6f);
  EXPECT_FLOAT_EQ(mover().left, -7.6f);
  EXPECT_FLOAT_EQ(mover().SwapRightLimit, 7.6f);
  EXPECT_FLOAT_EQ(mover().right, 7.6f);
}

TEST_F(MotionRules, OnlyTheFirstCentreLineNudges) {
  json second = at("CenterLine", 40);
  second["position"] = {1, 0, 40};
  load(level({at("CenterLine", 15), second}), 5);
  seconds(6);
  EXPECT_TRUE(rules().IscenterlineTrigger);
  // The first divider's centre is not right of the number, so it went +1; the second did nothing.
  EXPECT_NEAR(playerObject().transform().position().x, 1, 1e-4);
  EXPECT_EQ(logsStartingWith("CollicsionPoint"), 1);
}

}  // namespace
}  // namespace tracktest
