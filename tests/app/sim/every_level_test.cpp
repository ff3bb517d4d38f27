// Every level of the gameplay scene played once from a fresh start: it loads without a message,
// the number runs, and the run reaches the finish with the level complete.
#include <gtest/gtest.h>

#include <string>

#include "app/sim/level_check.h"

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

}  // namespace
