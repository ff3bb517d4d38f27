// The purchase, consent and app-open scenarios as numberrun-sim plays them: each flow through
// its outcomes, seen in the output's log, purchases, app-open ads, scene loads and store keys.
#include <algorithm>
#include <string>
#include <vector>

#include "tests/support/case_names.h"
#include "tests/support/scenario_files.h"

namespace {

using nlohmann::json;

// Compares the whole line, so a prefix or a line with one more word does not count. The json is
// const here, and nlohmann's operator[] cannot add a missing key to a const object, so "log" must
// exist before the call.
bool hasLine(const json& out, const std::string& line) {
  for (auto& l : out["log"])
    if (l == line) return true;
  return false;
}
// Keeps the list's order, which lets the tests compare whole sequences. An empty or null list
// gives an empty vector, matching the rows that expect {}. An element whose value is not a string
// makes get throw.
std::vector<std::string> field(const json& list, const char* key) {
  std::vector<std::string> out;
  for (auto& e : list) out.push_back(e[key].get<std::string>());
  return out;
}

// The lines are a subset check, so other log output is allowed, while purchases and appOpen must
// match in full and in order: one extra event fails the row.
struct ScenarioCase {
  const char* name;
  const char* file;
  std::vector<std::string> lines;
  std::vector<std::string> purchases;  // results, in order
  std::vector<std::string> appOpen;    // app-open events, in order (the consent runs stop as the first load starts)
  int adsKey;                          // "ADS_KEY" at the end (1 when never written)
  // Read with 0 as the default, so an expected 0 covers both a stored 0 and a key that was never
  // written.
  int tracking;                        // "GoogleAppTracking" at the end
};

// The spelling is part of the expected text. hasLine needs equality, so correcting it here alone
// would fail the purchase rows that use it.
const char* kBuying = "Purchasing product asychronously: 'inapp.removeads'";

// ADS_KEY ends at 0 in the two rows where the removal is granted, bought or redelivered, and at 1
// in the others. Tracking ends at 0 in the four rows where initialization or a consent step fails.
// In the app-open rows a repeated "load" marks a second request: after a dismissal, after a failed
// tier, or after an expired ad.
const ScenarioCase kScenarios[] = {
    {"purchase success", "purchase_success.json", {kBuying}, {"success"}, {"load", "loaded"}, 0, 1},
    {"purchase fail",
     "purchase_fail.json",
     {kBuying, "OnPurchaseFailed: FAIL. Product: 'inapp.removeads', PurchaseFailureReason: PaymentDeclined"},
     {"fail"},
     {"load", "loaded"},
     1,
     1},
    {"purchase cancel",
     "purchase_cancel.json",
     {kBuying, "OnPurchaseFailed: FAIL. Product: 'inapp.removeads', PurchaseFailureReason: UserCancelled"},
     {"cancel"},
     {"load", "loaded"},
     1,
     1},
    {"purchase redelivered",
     "purchase_redelivered.json",
     {"ProcessPurchase: 'inapp.removeads' delivered without a request; ads removed"},
     {"redelivered"},
     {"load", "loaded"},
     0,  // the paid removal is granted
     1},
    {"consent first launch",
     "consent_first_launch.json",
     {"Consent form is loaded and is ready to show."},
     {},
     {"load"},
     1,
     1},
    {"consent completed before",
     "consent_completed_before.json",
     {"Google Mobile Ads initialization complete."},
     {},
     {"load"},
     1,
     1},
    {"consent init fail", "consent_init_fail.json", {"Google Mobile Ads initialization failed."}, {}, {"load"}, 1, 0},
    {"consent update error",
     "consent_update_error.json",
     {"Failed to update consent information with error: Consent update failed (test)"},
     {},
     {"load"},
     1,
     0},
    {"consent load error",
     "consent_load_error.json",
     {"Failed to load consent form with error: Form unavailable (test)"},
     {},
     {"load"},
     1,
     0},
    {"consent dismiss error",
     "consent_dismiss_error.json",
     {"Failed to show consent form with error: Form closed unexpectedly (test)"},
     {},
     {"load"},
     1,
     0},
    {"app open on return at level 4",
     "appopen_resume_level3.json",
     {"Showing app open ad."},
     {},
     {"load", "loaded", "shown", "dismissed", "load", "loaded"},
     1,
     1},
    {"app open never before level 4", "appopen_level2.json", {}, {}, {"load", "loaded"}, 1, 1},
    {"app open tier fallback",
     "appopen_tier_fallback.json",
     {"Failed to load AOA tier 1 - id: ca-app-pub-3079244026859952/8907866661. Reason: No fill"},
     {},
     {"load", "failed", "load", "loaded"},
     1,
     1},
    {"app open expired",
     "appopen_expired.json",
     {"AOA available: False, showing: False"},
     {},
     {"load", "loaded", "load", "loaded"},
     1,
     1},
};

class StoreScenarios : public testing::TestWithParam<ScenarioCase> {};

TEST_P(StoreScenarios, PlayTheFlowThroughItsOutcome) {
  const ScenarioCase& c = GetParam();
  // Held as a non-const object, so out["purchases"] on a missing key yields null, which field
  // turns into an empty vector. The prefs must be a real object, because value() throws on null.
  json out = test::runScenarioFile(std::string("scenarios/") + c.file).out;
  for (auto& line : c.lines) EXPECT_TRUE(hasLine(out, line)) << line;
  EXPECT_EQ(field(out["purchases"], "result"), c.purchases);
  EXPECT_EQ(field(out["appOpenAds"], "event"), c.appOpen);
  // The defaults differ on purpose: an unwritten ADS_KEY counts as 1, ads not removed, and an
  // unwritten tracking key counts as 0.
  EXPECT_EQ(out["prefs"].value("ADS_KEY", 1), c.adsKey);
  EXPECT_EQ(out["prefs"].value("GoogleAppTracking", 0), c.tracking);
  // Whatever happened, the start-up step went on.
  auto scenes = field(out["sceneLoads"], "name");
  // Looks for the scene anywhere in the list, so loads before or after it do not matter.
  EXPECT_NE(std::find(scenes.begin(), scenes.end(), "Loader"), scenes.end());
}

INSTANTIATE_TEST_SUITE_P(Files, StoreScenarios, testing::ValuesIn(kScenarios), test::ByName());

TEST(StoreScenarioOptions, BadValuesAreRefusedWithTheirPlace) {
  // Each text is the value of the "platform" key alone. The scene and the run time around it stay
  // the same, so the platform value is the one thing that differs between documents.
  for (const char* platform :
       {R"({"purchase": "maybe"})", R"({"consent": {"formSeconds": -1}})", R"({"appOpen": {"tiers": [null]}})",
        R"({"review": 3})", R"({"audioAd": {"loud": true}})", R"({"purchase": {"redeliver": "inapp.removeads"}})"}) {
    // The final brace closes the outer object: {"review": 3} becomes {"scene": "Startup", "until":
    // {"seconds": 0.1}, "platform": {"review": 3}}.
    std::string doc = std::string(R"({"scene": "Startup", "until": {"seconds": 0.1}, "platform": )") + platform + "}";
    // Another exception type fails as well as no exception. EXPECT lets the loop go on to the
    // remaining values, and the streamed text tells which one failed.
    EXPECT_THROW(test::runScenarioText(doc, "bad.json"), sim::ScenarioError) << platform;
  }
}

// The menu's NO ADS button is there until ad removal is bought, goes when the store answers and
// stays away in the level loaded next.
TEST(StoreScenarioMenu, NoAdsButtonGoesOnceAdRemovalIsBought) {
  json out = test::runScenarioFile("scenarios/purchase_no_ads_button.json").out;
  EXPECT_EQ(field(out["purchases"], "result"), std::vector<std::string>{"success"});
  const std::vector<bool> shown = {true, true, false, false};  // before the tap, before the answer, after, next load
  // Has to stop the test on a mismatch, since the loop and the time check below index the samples
  // by position.
  ASSERT_EQ(out["samples"].size(), shown.size());
  for (size_t i = 0; i < shown.size(); ++i)
    EXPECT_EQ(out["samples"][i]["values"]["Canvas/MainMenu/RemoveAds_btn:active"], shown[i])
        << out["samples"][i]["time"];
  ASSERT_EQ(out["sceneLoads"].back()["name"], "Gameplay");
  // Sample 2 is the one after the store's answer. A last load later than that means Gameplay was
  // loaded again after the purchase, so the final hidden state is not just the old menu left as it
  // was.
  EXPECT_GT(out["sceneLoads"].back()["time"].get<double>(), out["samples"][2]["time"].get<double>()) << "a fresh load";
}

}  // namespace
