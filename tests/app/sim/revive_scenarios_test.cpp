// A crash into a larger loose number, played through the scenario tool: the revive panel comes,
// and each of its ways out leads on: a watched video runs on, a decline or the countdown's end
// restarts the level after an interstitial.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/case_names.h"
#include "tests/support/scenario_files.h"

namespace {

using nlohmann::json;

std::vector<std::string> names(const json& entries, const std::string& key) {
  std::vector<std::string> out;
  for (const auto& e : entries) out.push_back(e[key]);
  return out;
}

double firstTime(const json& out, const std::string& kind) {
  for (const auto& r : out["adRequests"])
    if (r["kind"] == kind) return r["time"];
  return -1;
}

TEST(ReviveScenario, AWatchedVideoRunsOnWithTheSameNumber) {
  const json out = test::runScenarioFile("scenarios/revive_watch.json").out;
  EXPECT_EQ(out["outcome"], "running") << out["log"];
  const json& d = out["dump"];
  EXPECT_EQ(d["GameManager.RevivePannel"]["active"], false);
  EXPECT_EQ(d["TriggerController.LastTriggerNum"]["active"], false) << "the loose number is gone";
  EXPECT_EQ(d["GameManager.MainPlayer.enabled"], true);
  EXPECT_EQ(d["TriggerController.IsNotDestroy"], false);
  EXPECT_EQ(d["Number.number"], 4);
  EXPECT_EQ(out["sceneLoads"].size(), 1u);
  EXPECT_EQ(names(out["events"], "name"),
            (std::vector<std::string>{"Fail_GreaterNoCollide_level_1", "Rewarded_ReviveGame1",
                                      "Rewarded_Completed1ReviveGame_Btn", "Start_level_1"}));
}

// The fail flag stays set after a revive; a clash lost later in the same run must still end it in
// a replay instead of leaving the level standing.
TEST(ReviveScenario, ARevivedRunThatLosesItsClashPlaysTheLevelAgain) {
  const json out = test::runScenarioFile("scenarios/revive_then_clash_loss.json").out;
  const json& revived = out["samples"][0]["values"];
  EXPECT_EQ(revived["GameManager.RevivePannel"]["active"], false);
  EXPECT_EQ(revived["GameManager.MainPlayer.enabled"], true) << "the run went on after the video";
  EXPECT_EQ(out["outcome"], "fail") << out["log"];
  ASSERT_EQ(out["sceneLoads"].size(), 2u) << "the replay";
  EXPECT_LT(out["sceneLoads"][1]["time"].get<double>(), 20);
  EXPECT_EQ(out["dump"]["PlayerCrowd.AllEnemies"], json::array()) << "the crowd was emptied";
}

struct WayOut {
  const char* name;
  const char* scenario;
  double restartAfter;  // game time of the interstitial
};

class ReviveRestart : public testing::TestWithParam<WayOut> {};

TEST_P(ReviveRestart, RestartsTheLevelAfterAnInterstitial) {
  const json out = test::runScenarioFile(GetParam().scenario).out;
  EXPECT_EQ(out["outcome"], "fail") << out["log"];
  ASSERT_EQ(out["sceneLoads"].size(), 2u);
  const double shownAt = firstTime(out, "INTERSTITIAL");
  EXPECT_NEAR(shownAt, GetParam().restartAfter, 0.1);
  EXPECT_NEAR(out["sceneLoads"][1]["time"].get<double>(), shownAt, 2.5 / 60);
  EXPECT_EQ(firstTime(out, "REWARDED"), -1);
}

// The crash comes about 1.5 s in and the panel 1.6 s later: the decline tapped at 5.5 s closes it
// 0.3 s after; the 5 s countdown ends at about 8.1 s.
INSTANTIATE_TEST_SUITE_P(Cases, ReviveRestart,
                         testing::Values(WayOut{"Declined", "scenarios/revive_decline.json", 5.8},
                                         WayOut{"TimedOut", "scenarios/revive_timeout.json", 8.15}),
                         test::ByName());

}  // namespace
