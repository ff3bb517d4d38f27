// Every level of the gameplay scene played once from a fresh start: it loads without a message,
// the number runs, and the run reaches the finish with the level complete.
#include <gtest/gtest.h>

#include <string>

#include "app/sim/level_check.h"
#include "tests/support/case_names.h"

namespace {

constexpr int kLevels = 24;

TEST(EveryLevelList, TheGameplaySceneListsTheLevels) { EXPECT_EQ(sim::levelCount(NUMBERRUN_CONTENT_DIR), kLevels); }

class EveryLevel : public testing::TestWithParam<int> {};

TEST_P(EveryLevel, PlaysToCompletion) {
  sim::LevelCheck c = sim::checkLevel(NUMBERRUN_CONTENT_DIR, GetParam(), 60, 1.0 / 60.0);
  for (const std::string& e : c.errors) ADD_FAILURE() << e;
  EXPECT_EQ(c.outcome, "complete");
  EXPECT_GT(c.completedAt, 5.5) << "completed after the start tap";
  EXPECT_GT(c.height, -1.0) << "the number stayed on the track";
  EXPECT_GT(c.number, 0);
}

INSTANTIATE_TEST_SUITE_P(Levels, EveryLevel, testing::Range(0, kLevels),
                         [](const testing::TestParamInfo<int>& i) { return "Level" + std::to_string(i.param + 1); });

// Long frames run many physics steps each: the finish must still stop the number on its ground
// and count the level.
struct SlowFrames {
  int level;  // index
  double frameTime;
  double height = 0;  // where the number stops: the finish ground, or Level03's last step climbed
};
void PrintTo(const SlowFrames& c, std::ostream* os) { *os << "Level" << c.level + 1 << " at " << c.frameTime << " s frames"; }

class EveryLevelAtSlowFrames : public testing::TestWithParam<SlowFrames> {};

TEST_P(EveryLevelAtSlowFrames, StillCompletesOnTheFinishGround) {
  sim::LevelCheck c = sim::checkLevel(NUMBERRUN_CONTENT_DIR, GetParam().level, 60, GetParam().frameTime);
  for (const std::string& e : c.errors) ADD_FAILURE() << e;
  EXPECT_TRUE(c.ok());
  EXPECT_GT(c.completedAt, 5.5) << "the level was counted";
  EXPECT_NEAR(c.height, GetParam().height, 0.1) << "the number stands on the finish ground";
}

const SlowFrames kSlowFrames[] = {{0, 0.1},       {0, 0.25},       {2, 0.1, 4.03}, {2, 0.25, 4.03},
                                  {5, 0.1},       {5, 0.25},       {9, 0.1},       {10, 0.25},
                                  {23, 0.1},      {23, 0.3}};

INSTANTIATE_TEST_SUITE_P(Levels, EveryLevelAtSlowFrames, testing::ValuesIn(kSlowFrames),
                         [](const testing::TestParamInfo<SlowFrames>& i) {
                           return "Level" + std::to_string(i.param.level + 1) + "At" +
                                  std::to_string(static_cast<int>(i.param.frameTime * 1000 + 0.5)) + "ms";
                         });

}  // namespace
