/*
 * Checks which level-complete screen a level gets, first in loaded scenes where exactly one of the
 * three may be active, then on the choice object alone with patterns made for the test.
 */
#include "economy/reward/reward_screen_choice.h"

#include <gtest/gtest.h>

#include "tests/economy/reward_fixture.h"

namespace {

struct ScreenChoice : rewardtest::RewardWorld {};

TEST_F(ScreenChoice, TheLevelsTakeTheNeedleSliderAndWheelInTurn) {
  const char* expected[] = {"NeedleReward", "SliderReward", "WheelReward"};
  for (int level : {0, 1, 2, 3, 4, 5, 30}) {
    boot();
    load(level, 3);
    int shown = 0;
    for (const char* path : {rewardtest::kNeedle, rewardtest::kSlider, rewardtest::kWheel})
      if (active(path)) {
        ++shown;
        EXPECT_EQ(object(path).name, expected[level % 3]) << "level index " << level;
      }
    EXPECT_EQ(shown, 1) << "level index " << level;
  }
}

TEST(ScreenChoicePattern, ReadsThePatternByLevelAndFallsBackToTheFirstScreen) {
  economy::RewardScreenChoice choice;
  EXPECT_EQ(choice.screenFor(4), -1) << "no screens";
  choice.screens.resize(2);
  EXPECT_EQ(choice.screenFor(4), 0) << "no pattern";
  // The pattern repeats by level: 4 % 3 = 1 reads entry 1, which is 0. Level 2 reads 7, beyond the
  // two screens, and falls back to 0.
  choice.pattern = {1, 0, 7};
  EXPECT_EQ(choice.screenFor(0), 1);
  EXPECT_EQ(choice.screenFor(4), 0);
  EXPECT_EQ(choice.screenFor(2), 0) << "a pattern entry past the screens";
}

}  // namespace
