// Whole completions through each level-complete screen, as the scenario files play them: the
// claim's video watched or closed early, the coins paid, the events and the reload.
#include <gtest/gtest.h>

#include "tests/support/case_names.h"
#include "tests/support/scenario_files.h"

namespace {

using nlohmann::json;

struct CompletionCase {
  const char* file;
  int number;     // the finished run's number
  int paid;       // coins added to the 100 the scenario starts with
  bool rewarded;  // the video's reward arrived
  int interstitials;
};
void PrintTo(const CompletionCase& c, std::ostream* os) { *os << c.file; }

const CompletionCase kCases[] = {
    {"reward_needle_watch", 6, 12, true, 0},  {"reward_needle_close", 6, 6, false, 0},
    {"reward_slider_watch", 16, 32, true, 1}, {"reward_slider_close", 16, 16, false, 2},
    {"reward_wheel_watch", 11, 22, true, 1},  {"reward_wheel_close", 11, 11, false, 1},
};

class RewardCompletion : public testing::TestWithParam<CompletionCase> {};

TEST_P(RewardCompletion, PaysTheNumberOrItsMultipleAndLoadsTheNextLevel) {
  const CompletionCase& c = GetParam();
  test::ScenarioFileRun run = test::runScenarioFile(std::string("scenarios/") + c.file + ".json");
  const json& out = run.out;
  EXPECT_EQ(out["outcome"], "complete");
  EXPECT_EQ(out["prefs"]["TotalCash"], 100 + c.paid);
  ASSERT_EQ(out["sceneLoads"].size(), 2u) << "the payout reloads the gameplay scene";

  const json& before = out["samples"][0]["values"];
  EXPECT_EQ(before["Number.number"], c.number);
  EXPECT_EQ(before["GameManager.CompletePannel"]["active"], true);

  std::vector<std::string> events, ads;
  for (auto& e : out["events"]) events.push_back(e["name"]);
  for (auto& a : out["adRequests"])
    if (a["request"] == "ShowAd") ads.push_back(a["kind"]);
  EXPECT_EQ(std::count(ads.begin(), ads.end(), "REWARDED"), 1) << "one claim, one video";
  EXPECT_EQ(std::count(ads.begin(), ads.end(), "INTERSTITIAL"), c.interstitials);
  const std::string level = std::to_string(out["prefs"]["CurrentLevel"].get<int>());
  EXPECT_NE(std::find(events.begin(), events.end(), "CompleteLeve_RewardedAd" + level), events.end());
  if (c.rewarded) {
    const json& after = out["samples"][1]["values"];
    EXPECT_EQ(after["Number.number"], c.paid) << "multiplied before the payout";
    EXPECT_EQ(after["NumberValue.Value"], c.paid);
    EXPECT_EQ(after["GameManager.CompletePannel"]["active"], false);
  }
  EXPECT_EQ(out["samples"].back()["values"]["GameManager.MultiplierText"], "x1.0");
  for (auto& line : out["log"])
    EXPECT_EQ(line.get<std::string>().rfind("Null Reference", 0), std::string::npos) << line;
}

INSTANTIATE_TEST_SUITE_P(Files, RewardCompletion, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<CompletionCase>& i) { return test::caseName(i.param.file); });

TEST(RewardCompletionEvents, AWatchedVideoOnEveryScreenReportsItsClose) {
  for (const char* file : {"reward_needle_watch", "reward_slider_watch", "reward_wheel_watch"}) {
    json out = test::runScenarioFile(std::string("scenarios/") + file + ".json").out;
    const std::string level = std::to_string(out["prefs"]["CurrentLevel"].get<int>());
    std::vector<std::string> events;
    for (auto& e : out["events"]) events.push_back(e["name"]);
    EXPECT_EQ(events.back(), "CompleteLeve_RewardedAd_Close" + level) << file;
  }
}

struct OncePerLevelCase {
  const char* file;
  int paid;       // coins added to the 100 the scenario starts with: the number, once
  int pileCount;  // "CountDollar" after the run: the slider's coin pile counts once, the needle has none
};
void PrintTo(const OncePerLevelCase& c, std::ostream* os) { *os << c.file; }

const OncePerLevelCase kOncePerLevel[] = {
    {"reward_needle_nothanks_twice", 6, 0},        // two taps on no thanks within half a second
    {"reward_slider_decline_early", 16, 50},       // declined before the pile's count came
    {"reward_wheel_nothanks_twice", 11, 0},        // two taps on the wheel's no thanks
    {"reward_needle_claim_after_nothanks", 6, 0},  // claim tapped while the declined panel closes
};

class RewardPaysOnce : public testing::TestWithParam<OncePerLevelCase> {};

TEST_P(RewardPaysOnce, WhateverIsTappedTheLevelPaysOnce) {
  const OncePerLevelCase& c = GetParam();
  const json out = test::runScenarioFile(std::string("scenarios/") + c.file + ".json").out;
  EXPECT_EQ(out["outcome"], "complete");
  EXPECT_EQ(out["samples"][0]["values"]["Number.number"], c.paid);
  EXPECT_EQ(out["prefs"]["TotalCash"], 100 + c.paid);
  EXPECT_EQ(out["prefs"].value("CountDollar", 0), c.pileCount);
  EXPECT_EQ(out["sceneLoads"].size(), 2u) << "one reload into the next level";
  for (auto& a : out["adRequests"])
    EXPECT_NE(a.value("kind", ""), "REWARDED") << "no video after no thanks: " << a.dump();
}

INSTANTIATE_TEST_SUITE_P(Files, RewardPaysOnce, testing::ValuesIn(kOncePerLevel),
                         [](const testing::TestParamInfo<OncePerLevelCase>& i) {
                           return test::caseName(i.param.file);
                         });

}  // namespace
