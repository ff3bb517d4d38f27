// Every level of the gameplay scene played once by the steering bot from a fresh start: it loads
// without a message, the number runs, and the run ends as the level is designed to end.
#include <gtest/gtest.h>

#include <string>

#include "app/sim/bot_run.h"
#include "app/sim/level_check.h"
#include "tests/support/case_names.h"

namespace {

constexpr int kLevels = 24;

TEST(EveryLevelList, TheGameplaySceneListsTheLevels) { EXPECT_EQ(sim::levelCount(NUMBERRUN_CONTENT_DIR), kLevels); }

sim::BotRun playLevel(int index, double frameTime, double afterCompletion = 0) {
  sim::BotRunOptions options;
  options.afterCompletion = afterCompletion;
  options.levelIndex = index;
  options.seconds = 60;
  options.frameTime = frameTime;
  return sim::playWithBot(options);
}

class EveryLevel : public testing::TestWithParam<int> {};

TEST_P(EveryLevel, EndsAsDesigned) {
  sim::BotRun run = playLevel(GetParam(), 1.0 / 60.0);
  for (const std::string& e : run.errors) ADD_FAILURE() << e;
  EXPECT_EQ(run.outcome, run.designed);
  if (run.designed == "complete") {
    EXPECT_GT(run.finishBlock, 0) << "reached the first finish block";
    EXPECT_GT(run.height, -1.0) << "the number stayed on the track";
    EXPECT_GT(run.finalNumber, 0);
  }
  EXPECT_GT(run.seconds, 1.0) << "the run took its time after the start tap";
}

INSTANTIATE_TEST_SUITE_P(Levels, EveryLevel, testing::Range(0, kLevels),
                         [](const testing::TestParamInfo<int>& i) { return "Level" + std::to_string(i.param + 1); });

// Long frames run many physics steps each: the finish must still stop the number on its ground
// and count the level.
struct SlowFrames {
  int level;  // index
  double frameTime;
  // Where the number stops: the finish ground, or the last step of Level03 the bot's number climbs to.
  double height = 0;
};
void PrintTo(const SlowFrames& c, std::ostream* os) {
  *os << "Level" << c.level + 1 << " at " << c.frameTime << " s frames";
}

class EveryLevelAtSlowFrames : public testing::TestWithParam<SlowFrames> {};

TEST_P(EveryLevelAtSlowFrames, StillCompletesOnTheFinishGround) {
  sim::BotRun run = playLevel(GetParam().level, GetParam().frameTime, 40);
  for (const std::string& e : run.errors) ADD_FAILURE() << e;
  EXPECT_EQ(run.outcome, "complete") << "the level was counted";
  EXPECT_NEAR(run.height, GetParam().height, 0.1) << "the number stands on the finish ground";
}

const SlowFrames kSlowFrames[] = {{0, 0.1},  {0, 0.25}, {2, 0.1, 6.03}, {2, 0.25, 6.03}, {5, 0.1},
                                  {5, 0.25}, {9, 0.1},  {10, 0.25},     {23, 0.1},       {23, 0.3}};

INSTANTIATE_TEST_SUITE_P(Levels, EveryLevelAtSlowFrames, testing::ValuesIn(kSlowFrames),
                         [](const testing::TestParamInfo<SlowFrames>& i) {
                           return "Level" + std::to_string(i.param.level + 1) + "At" +
                                  std::to_string(static_cast<int>(i.param.frameTime * 1000 + 0.5)) + "ms";
                         });

}  // namespace
