// The track rules as scenario runs show them, on small levels given inline or by file.
#include <gtest/gtest.h>

#include "tests/support/scenario_files.h"

namespace {

using nlohmann::json;

// Plays whole scenario files and checks the JSON report each run returns: the dumped fields,
// events, scene loads and haptics. Nothing is stepped by hand here; the scenario decides how long
// the run lasts, and the tests only read what it left behind. The last test covers a scenario that
// must throw before it yields a report.
json runFile(const std::string& name) { return test::runScenarioFile("scenarios/" + name).out; }

// Keeps the order of play and drops other kinds, such as the constant buzz counted separately
// below.
std::vector<std::string> presets(const json& out) {
  std::vector<std::string> p;
  for (auto& h : out["haptics"])
    if (h["kind"] == "preset") p.push_back(h["preset"]);
  return p;
}

TEST(TrackScenario, GatesOnAnInlineLevel) {
  json out = runFile("track_gates.json");
  EXPECT_EQ(out["dump"]["Number.number"], 4);
  EXPECT_EQ(out["dump"]["NumberValue.Value"], 4);
  EXPECT_EQ(out["dump"]["ObjectMover.moveSpeed"], 10);
  EXPECT_EQ(presets(out), (std::vector<std::string>{"LightImpact", "LightImpact", "LightImpact"}));
}

TEST(TrackScenario, LevelFileByPathFallsOffAndReloads) {
  json out = runFile("track_fall.json");
  // The first load is the launch itself, so entry 1 is the replay.
  ASSERT_EQ(out["sceneLoads"].size(), 2u);
  EXPECT_EQ(out["outcome"], "fail") << "the replay reload keeps the outcome";
  // Stays at -1 if the event was never sent, which the assertion after the loop catches before the
  // time is used.
  double failed = -1;
  for (auto& e : out["events"])
    if (e["name"] == "Fail_TrackDown_level_1") failed = e["time"];
  ASSERT_GE(failed, 0);
  EXPECT_NEAR(out["sceneLoads"][1]["time"].get<double>() - failed, 1.5, 0.04);
  bool replayed = false;
  for (auto& l : out["dump"]["GameManager.Levels"]) replayed = replayed || (l["name"] == "Fall" && l["active"] == true);
  EXPECT_TRUE(replayed) << out["dump"].dump();
}

TEST(TrackScenario, ReducibleCountsDownWithASteadyBuzz) {
  json out = runFile("track_reducible.json");
  EXPECT_EQ(out["dump"]["Number.number"], 31);
  EXPECT_EQ(out["dump"]["TriggerController.finalNumber"], 31);
  int constants = 0;
  for (auto& h : out["haptics"]) constants += h["kind"] == "constant";
  // One long call for the whole countdown; a buzz restarted at each decrement would be counted
  // several times.
  EXPECT_EQ(constants, 1);
}

// Playing the stored level instead would report its outcome as the broken level's.
TEST(TrackScenario, BrokenLevelFileRefusesTheScenarioInsteadOfPlayingTheStoredLevel) {
  try {
    runFile("track_broken_level.json");
    FAIL() << "the scenario ran";
  } catch (const sim::ScenarioError& e) {
    // The message must name both the scenario and the level file it points to, which a bare check
    // for a throw could not show.
    EXPECT_NE(std::string(e.what()).find("track_broken_level.json: level: "), std::string::npos) << e.what();
    EXPECT_NE(std::string(e.what()).find("track_broken.json: not a level file"), std::string::npos) << e.what();
  }
}

}  // namespace
