// Level 1, as first shipped, played end to end from a scenario file: the number runs on the
// ground, steers, meets the gates and the collectable, reaches the finish and the level reloads.
#include <gtest/gtest.h>

#include <optional>

#include "tests/support/scenario_files.h"

namespace {

using nlohmann::json;

constexpr const char* kFile = "play_level1.json";
constexpr double kStartTap = 5.5;  // the scenario's tap on "Canvas/MainMenu/Start"
constexpr double kLevelSpeed = 8;  // Level01's Playerspeed
constexpr double kRunInZ = 52;     // Level01's finish run-in: the finish phase pulls the number down

struct PlayResult {
  json out;
  std::vector<std::string> errors;
};

// Runs the scenario file; a stop time, when given, replaces the file's "until".
PlayResult play(std::optional<double> stopAt = std::nullopt) {
  test::ScenarioFileRun run = test::runScenarioFile(std::string("scenarios/") + kFile, stopAt);
  PlayResult r;
  r.out = std::move(run.out);
  for (auto& line : run.host->world().log().lines())
    if (line.level == engine::LogLevel::Error) r.errors.push_back(line.text);
  return r;
}

std::vector<std::string> eventNames(const json& out) {
  std::vector<std::string> n;
  for (auto& e : out["events"]) n.push_back(e["name"]);
  return n;
}

// What the run shows at a point of game time, on the way along the track.
struct Moment {
  double at;
  int number;  // Number.number, and the player's NumberValue.Value with it
  double x;    // after the drag right (1.5 units) and back
  const char* why;
};

const Moment kMoments[] = {
    {6.5, 2, 1.5, "the fresh install's 2; steered right by the 62.5-pixel drag"},
    {7.5, 5, 0.0, "+3 gate taken off-centre; dragged back to the middle"},
    {9.0, 8, 0.0, "collectable 3 is smaller than 5: blue, a trigger, added"},
    {10.0, 6, 0.0, "-2 gate"},
    {11.5, 6, 0.0, "nothing more before the finish"},
};

void PrintTo(const Moment& m, std::ostream* os) { *os << m.at << " s: " << m.why; }

class PlayLevel1Track : public testing::TestWithParam<Moment> {};

TEST_P(PlayLevel1Track, RunsOnTheGroundAndTheTrackObjectsChangeTheNumber) {
  const Moment& m = GetParam();
  PlayResult r = play(m.at);
  const json& d = r.out["dump"];
  EXPECT_TRUE(r.errors.empty()) << testing::PrintToString(r.errors);
  EXPECT_EQ(d["Number.number"], m.number) << m.why;
  EXPECT_EQ(d["NumberValue.Value"], m.number) << m.why;
  const json& p = d["ObjectMover.position"];
  EXPECT_NEAR(p[0].get<double>(), m.x, 0.05) << m.why;
  // The contact box's bottom sits on the ground top (y = 0) while the root rides a few hundredths up.
  EXPECT_NEAR(p[1].get<double>(), 0.03, 0.05) << "the number fell or floats";
  ASSERT_LT(p[2].get<double>(), kRunInZ);
  EXPECT_NEAR(p[2].get<double>(), kLevelSpeed * (m.at - kStartTap), 0.3) << "forward at the level's speed";
  EXPECT_EQ(d["GameManager.IsPlayerRun"], true);
  EXPECT_EQ(d["TriggerController.Iscomplete"], false);
  EXPECT_EQ(d["TriggerController.IsFail"], false);
}

INSTANTIATE_TEST_SUITE_P(Moments, PlayLevel1Track, testing::ValuesIn(kMoments),
                         [](const auto& info) { return "At" + std::to_string(static_cast<int>(info.param.at * 10)); });

TEST(PlayLevel1, FinishStopsAtTheFirstObstacleOutOfReachAndShowsTheCompletePanel) {
  PlayResult r = play(15.5);
  const json& d = r.out["dump"];
  EXPECT_TRUE(r.errors.empty()) << testing::PrintToString(r.errors);
  EXPECT_EQ(d["TriggerController.Iscomplete"], true);
  EXPECT_EQ(d["TriggerController.IsFail"], false);
  EXPECT_EQ(r.out["outcome"], "complete");
  EXPECT_EQ(d["GameManager.CompletePannel"]["active"], true) << "2 s after the stop, then 0.1 s";
  EXPECT_EQ(d["Number.number"], 6) << "smashing the obstacles 2 and 4 costs nothing";
  // Obstacles 2 and 4 (z 60, 64) are smashed; the 100 at z 68 stops the number.
  const double z = d["ObjectMover.position"][2];
  EXPECT_GT(z, 64.5);
  EXPECT_LT(z, 69.0);
  EXPECT_EQ(eventNames(r.out), (std::vector<std::string>{"Start_level_1", "Complete_level_1"}));
  EXPECT_EQ(r.out["prefs"]["CurrentLevel"], 1) << "the level counts as played at the stop";
  EXPECT_FALSE(r.out["prefs"].contains("TotalCash")) << "no coins before the payout";
  EXPECT_EQ(r.out["sceneLoads"].size(), 1u);
}

TEST(PlayLevel1, PayoutCreditsTheNumberAndReloadsIntoLevel2) {
  PlayResult r = play();
  const json& out = r.out;
  EXPECT_TRUE(r.errors.empty()) << testing::PrintToString(r.errors);
  ASSERT_EQ(out["sceneLoads"].size(), 2u);
  EXPECT_EQ(out["sceneLoads"][1]["name"], "Gameplay");
  // The payout step runs at 16 s; the reload follows one second later.
  EXPECT_NEAR(out["sceneLoads"][1]["time"].get<double>(), 17.0, 0.05);
  EXPECT_EQ(out["prefs"]["TotalCash"], 6) << "number 6 at income 1.0";
  EXPECT_EQ(out["prefs"]["CurrentLevel"], 1);
  EXPECT_EQ(out["dump"]["GameManager.LevelNoText"], "LEVEL 02");
  EXPECT_EQ(out["dump"]["Number.number"], 2) << "the next run starts from the stored base number";
  EXPECT_EQ(out["outcome"], "complete") << "the reload into the next level keeps the outcome";
}

}  // namespace
