// The crowd endings played through the scenario tool with fixed seeds: the clash won, the clash
// lost and the hole track completed, as the tool's outcome, events and settings show them.
#include <gtest/gtest.h>

#include "tests/support/case_names.h"
#include "tests/support/scenario_files.h"

namespace {

struct CrowdCase {
  const char* name;
  const char* scenario;
  const char* outcome;
  int completions;  // "Complete_level_1" events and the rise of "CurrentLevel"
};

int count(const nlohmann::json& entries, const std::string& key, const std::string& value) {
  int n = 0;
  for (const auto& e : entries) n += e[key] == value;
  return n;
}

class CrowdScenario : public testing::TestWithParam<CrowdCase> {};

TEST_P(CrowdScenario, EndsTheLevelOnce) {
  const CrowdCase& c = GetParam();
  test::ScenarioFileRun run = test::runScenarioFile(c.scenario);
  const nlohmann::json& out = run.out;
  EXPECT_EQ(out["outcome"], c.outcome) << out["log"];
  EXPECT_EQ(count(out["events"], "name", "Complete_level_1"), c.completions);
  EXPECT_EQ(out["prefs"].value("CurrentLevel", 0), c.completions);
}

INSTANTIATE_TEST_SUITE_P(Cases, CrowdScenario,
                         testing::Values(CrowdCase{"ClashWon", "scenarios/crowd_clash_win.json", "complete", 1},
                                         CrowdCase{"ClashLost", "scenarios/crowd_clash_loss.json", "fail", 0},
                                         CrowdCase{"HoleTrackCompleted", "scenarios/crowd_hole_track.json", "complete",
                                                   1}),
                         test::ByName());

TEST(CrowdScenarioLoss, ReplayStartsOneSecondAfterTheLastFigure) {
  const nlohmann::json out = test::runScenarioFile("scenarios/crowd_clash_loss.json").out;
  double lastKill = -1;
  for (const auto& l : out["logAt"])
    if (l["line"] == "AudioPlaying") lastKill = l["time"];
  ASSERT_GT(lastKill, 0);
  ASSERT_EQ(out["sceneLoads"].size(), 2u);
  // The kill and the frame that sees the empty crowd; the background load lands a frame later.
  EXPECT_NEAR(out["sceneLoads"][1]["time"].get<double>() - lastKill, 1.0, 3.5 / 60);
}

TEST(CrowdScenarioWin, SurvivorsAreTheDifference) {
  test::ScenarioFileRun run = test::runScenarioFile("scenarios/crowd_clash_win.json");
  const nlohmann::json& d = run.out["dump"];
  int punches = 0;
  for (const auto& l : run.out["log"]) punches += l == "AudioPlaying";
  EXPECT_EQ(punches, d["EnemyCreator.spawnClone"].get<int>());
  EXPECT_EQ(d["TriggerController.IsClashComplete"], true);
}

}  // namespace
