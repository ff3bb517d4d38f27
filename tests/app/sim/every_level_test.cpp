// Every level of the gameplay scene played once from a fresh start: it loads without a message,
// the number runs, and the run reaches the finish with the level complete.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/scenario_files.h"

namespace {

constexpr int kLevels = 24;

class EveryLevel : public testing::TestWithParam<int> {};

TEST_P(EveryLevel, PlaysToCompletion) {
  const int level = GetParam();
  const std::string doc = R"({"prefs": {"CurrentLevel": )" + std::to_string(level) + R"(},
    "steps": [{"at": 5.5, "tap": "Canvas/MainMenu/Start"}],
    "until": {"seconds": 60},
    "dump": ["ObjectMover.position", "TriggerController.Iscomplete"]})";
  test::ScenarioFileRun run = test::runScenarioText(doc, "level " + std::to_string(level + 1));
  for (const auto& line : run.host->world().log().lines())
    EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
  EXPECT_EQ(run.out["outcome"], "complete") << run.out["dump"].dump();
  const auto& at = run.out["dump"]["ObjectMover.position"];
  ASSERT_TRUE(at.is_array());
  EXPECT_GT(at[1].get<double>(), -1.0) << "the number stayed on the track";
}

INSTANTIATE_TEST_SUITE_P(Levels, EveryLevel, testing::Range(0, kLevels),
                         [](const testing::TestParamInfo<int>& i) { return "Level" + std::to_string(i.param + 1); });

}  // namespace
