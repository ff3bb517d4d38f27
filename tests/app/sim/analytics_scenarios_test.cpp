// The scenario output's analytics keys: what each call step returned, every event as it left the
// game with its parameters in order, the analytics kind as a field, and the analytics service
// set to fail from the platform block.
#include <gtest/gtest.h>

#include "tests/support/scenario_files.h"

namespace {

using nlohmann::json;

json run(const json& doc) { return test::runScenarioText(doc.dump(), "analytics.json").out; }

TEST(AnalyticsScenario, ReturnsHoldEachCallStepsValueByItsIndexInTheFile) {
  json out = run({{"steps",
                   {{{"at", 2.0}, {"call", "PelmoAnalysisManager.setAdValue"}, {"args", {"x", "2.5"}}},
                    {{"at", 2.5}, {"call", "PelmoAnalysisManager.getAdValue"}, {"args", "x"}},
                    {{"at", 1.0}, {"call", "PelmoAnalysisManager.getAdValue"}, {"args", "y"}}}},
                  {"until", {{"seconds", 3}}},
                  {"dump", {"PelmoAnalysisManager.analyticsType"}}});
  EXPECT_EQ(out["returns"], (json{{"0", nullptr}, {"1", "2.5"}, {"2", "0"}}));
  EXPECT_EQ(out["dump"]["PelmoAnalysisManager.analyticsType"], "ENGINE");
}

TEST(AnalyticsScenario, AnalyticsListsEveryEventWithItsKindAndLevel) {
  json out = run({{"steps",
                   {{{"at", 1.0}, {"set", {{"PelmoAnalysisManager.analyticsType", "SERVICE"}}}},
                    {{"at", 6.0}, {"call", "GameManager.OnClickSetting"}}}},
                  {"until", {{"seconds", 7}}}});
  bool start = false, setting = false;
  for (auto& e : out["analytics"]) {
    if (e["name"] == "Start_level_1") start = e["kind"] == "game" && e["level"] == 1;
    if (e["name"] == "OnClick_Setting") setting = e["parameters"] == json::array();
  }
  EXPECT_TRUE(start);
  EXPECT_TRUE(setting);
  EXPECT_TRUE(out["consent"]["mediationConsent"].get<bool>());
  EXPECT_FALSE(out["consent"]["mediationDoNotSell"].get<bool>());
}

TEST(AnalyticsScenario, AFailingServiceKeepsEveryEventOut) {
  json out = run({{"platform", {{"analytics", "UnavailableOther"}}}, {"until", {{"seconds", 7}}}});
  EXPECT_TRUE(out["analytics"].empty());
  EXPECT_TRUE(out["events"].empty());
}

}  // namespace
