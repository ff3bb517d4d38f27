// What a scenario's output adds to the end state: samples of dump paths over game time, the
// console with times, the sounds played and the addresses opened.
#include <gtest/gtest.h>

#include "tests/support/scenario_files.h"

namespace {

using nlohmann::json;

constexpr const char* kGate = "Levels/Level01/Gate1:active";
constexpr double kGateZ = 12;  // Level01's +3 gate

TEST(ScenarioSamples, ReadTheGateAndTheNumberEveryTenthOfASecond) {
  json out = test::runScenarioFile("scenarios/sample_gate_and_sounds.json").out;
  const json& samples = out["samples"];
  ASSERT_EQ(samples.size(), 141u) << "0, 0.1, ... 14 s";
  EXPECT_EQ(samples[3]["time"], 0.3) << "times from the index, without rounding drift";
  // The gate is switched off in the frame the number reaches it, and its 3 is added at once.
  size_t passed = 0;
  while (passed < samples.size() && samples[passed]["values"][kGate] == true) ++passed;
  ASSERT_LT(passed, samples.size()) << "the gate was never passed";
  const json& before = samples[passed - 1]["values"];
  const json& after = samples[passed]["values"];
  EXPECT_EQ(after["Levels/Level01/Gate1:GateController.Value"], 3);
  EXPECT_EQ(after["NumberValue.Value"].get<int>(), before["NumberValue.Value"].get<int>() + 3);
  EXPECT_LT(before["ObjectMover.position"][2].get<double>(), kGateZ);
  EXPECT_NEAR(after["ObjectMover.position"][2].get<double>(), kGateZ, 0.8) << "one sample's travel at speed 8";

  // The addition pop at the gate, the subtracting gate's own clip after its number-change sound,
  // then the finish's win sound and the smashed obstacles.
  std::vector<std::string> clips;
  double popAt = -1;
  for (const json& a : out["audio"]) {
    if (a["kind"] != "play" || a["oneShot"] != true) continue;
    clips.push_back(a["clip"]);
    EXPECT_EQ(a["source"], "Player");
    if (popAt < 0) popAt = a["time"];
  }
  EXPECT_EQ(clips, (std::vector<std::string>{"NumAdd", "NumAdd", "NumAdd", "Decrease", "Win", "Brick", "Brick"}));
  EXPECT_GT(popAt, before.is_null() ? 0 : samples[passed - 1]["time"].get<double>());
  EXPECT_LE(popAt, samples[passed]["time"].get<double>());
}

TEST(ScenarioSamples, AtListedTimesAndBadFormsNamed) {
  json out = test::runScenarioText(R"({"scene": "Splash", "until": {"seconds": 2},
      "sample": {"at": [1.5, 0.5, 9], "paths": ["SplashScene.ProgressBar.fillAmount"]}})",
                                   "at.json")
                 .out;
  ASSERT_EQ(out["samples"].size(), 2u) << "in time order; none past the end of the run";
  EXPECT_EQ(out["samples"][0]["time"], 0.5);
  EXPECT_NEAR(out["samples"][1]["values"]["SplashScene.ProgressBar.fillAmount"].get<double>(), 0.5, 1e-3);
  EXPECT_THROW(test::runScenarioText(R"({"sample": {"every": 0, "paths": ["Number.number"]}})", "bad.json"),
               sim::ScenarioError);
  EXPECT_THROW(test::runScenarioText(R"({"sample": {"every": 1, "at": [1], "paths": ["Number.number"]}})", "bad.json"),
               sim::ScenarioError);
  EXPECT_THROW(test::runScenarioText(R"({"sample": {"every": 1, "paths": ["Number.numbr"]}})", "bad.json"),
               sim::ScenarioError);
}

TEST(ScenarioOutput, TimesTheConsoleAndListsSoundsAndOpenedAddresses) {
  json out = test::runScenarioText(R"({"steps": [{"at": 5.5, "call": "GameManager.OnClickPP"},
      {"at": 6, "call": "GameManager.OnClickSetting"}], "until": {"seconds": 6.5}})",
                                   "menu.json")
                 .out;
  EXPECT_NEAR(out["time"].get<double>(), 6.0, 1e-6)
      << "the settings panel pauses the game; the real clock ends the run";
  ASSERT_EQ(out["opened"].size(), 1u);
  EXPECT_EQ(out["opened"][0]["url"], "https://numberrun.example/privacy-policy.html");
  EXPECT_NEAR(out["opened"][0]["time"].get<double>(), 5.5, 1e-6);

  // The click sound of both buttons, on the rule engine's source, at the step's time.
  std::vector<double> clicks;
  for (const json& a : out["audio"])
    if (a["kind"] == "play" && a["oneShot"] == true) clicks.push_back(a["time"]);
  ASSERT_EQ(clicks.size(), 2u) << out["audio"].dump();
  EXPECT_NEAR(clicks[0], 5.5, 1e-6);
  EXPECT_NEAR(clicks[1], 6.0, 1e-6);

  ASSERT_EQ(out["logAt"].size(), out["log"].size());
  double last = 0;
  for (size_t i = 0; i < out["log"].size(); ++i) {
    EXPECT_EQ(out["logAt"][i]["line"], out["log"][i]);
    EXPECT_GE(out["logAt"][i]["time"].get<double>(), last) << "in order of time";
    last = out["logAt"][i]["time"];
  }
  // The settings button's analytics event writes its line at the step's time.
  const json& lastLine = out["logAt"].back();
  EXPECT_EQ(lastLine["line"], "FirebaseInitizeEventsTrue");
  EXPECT_NEAR(lastLine["time"].get<double>(), 6.0, 1e-6) << out["logAt"].dump();
}

// A console that lets its oldest lines go still times each line it keeps.
TEST(ScenarioOutput, ConsoleTimesStayWithTheirLinesWhenOldOnesGo) {
  sim::GameHost host(sim::HostOptions{NUMBERRUN_CONTENT_DIR, "", 1, nullptr});
  host.world().log().setKept(4);
  sim::Scenario sc = sim::parseScenario(R"({"steps": [{"at": 5.5, "call": "GameManager.OnClickPP"},
      {"at": 6, "call": "GameManager.OnClickSetting"}], "until": {"seconds": 6.5}})",
                                        "menu.json", host);
  json out = sim::runScenario(sc, host, 1.0 / 60.0);
  ASSERT_GT(host.world().log().written(), out["log"].size()) << "the run must write more lines than are kept";
  ASSERT_EQ(out["logAt"].size(), out["log"].size());
  for (size_t i = 0; i < out["log"].size(); ++i) EXPECT_EQ(out["logAt"][i]["line"], out["log"][i]);
  EXPECT_EQ(out["logAt"].back()["line"], "FirebaseInitizeEventsTrue");
  EXPECT_NEAR(out["logAt"].back()["time"].get<double>(), 6.0, 1e-6) << out["logAt"].dump();
}

}  // namespace
