// The ad flows as scenario files drive them: each outcome's log lines, ad requests, banner
// changes, rewards granted and store keys.
#include <gtest/gtest.h>

#include <functional>

#include "app/sim/ad_reports.h"
#include "tests/support/case_names.h"
#include "tests/support/scenario_files.h"

namespace {

using nlohmann::json;

// The framed ad lines and the SDK's start line, in order.
std::vector<std::string> adLines(const json& out) {
  std::vector<std::string> lines;
  for (auto& l : out["log"]) {
    const std::string s = l;
    // rfind with position 0 is a prefix test. The find calls then drop banner, MRec, initialising
    // and successful-load lines. A failed load survives, because "failed to load with" does not
    // contain "loaded", so the expected list below can hold a NO_FILL line.
    if (s.rfind("-------- ", 0) == 0 && s.find("Banner") == std::string::npos && s.find("MRec") == std::string::npos &&
        s.find("Initializing") == std::string::npos && s.find("loaded") == std::string::npos)
      lines.push_back(s);
  }
  return lines;
}
// Collects the flag names in the order the rewards were granted, so a test compares number and
// order at once. The report has to hold "rewardsGranted" even when nothing was granted, since
// operator[] on a const json cannot add a missing key.
std::vector<std::string> flags(const json& out) {
  std::vector<std::string> f;
  for (auto& r : out["rewardsGranted"]) f.push_back(r["flag"]);
  return f;
}
std::vector<bool> bannerShown(const json& out) {
  std::vector<bool> b;
  for (auto& c : out["banner"]) b.push_back(c["shown"]);
  return b;
}
int logCount(const json& out, const std::string& line) {
  int n = 0;
  // The comparison yields a bool that adds 0 or 1. It matches the whole line, so a changed dash or
  // error code makes the count 0.
  for (auto& l : out["log"]) n += l == line;
  return n;
}

struct AdScenario {
  const char* file;
  std::function<void(const json&)> check;
};
// GoogleTest finds this by argument-dependent lookup and prints the file name for a parameter;
// without it the struct would show up as raw bytes.
void PrintTo(const AdScenario& c, std::ostream* os) { *os << c.file; }

const AdScenario kScenarios[] = {
    {"ads_rewarded_outcomes.json",
     [](const json& out) {
       // Compares the entire filtered sequence, so an extra, missing or swapped line fails too.
       // The first video is dismissed without "received reward" and ends in "Reward Skipped"; the
       // last one has that line before its dismissal and ends in "Gave Reward".
       EXPECT_EQ(adLines(out), (std::vector<std::string>{
                                   "-------- Game Sound => OFF --------",
                                   "-------- Rewarded ad displayed --------",
                                   "-------- Rewarded ad revenue paid --------",
                                   "-------- Rewarded ad dismissed --------",
                                   "-------- Game Sound => OFF --------",
                                   "-------- Reward Skipped --------",
                                   "-------- Game Sound => OFF --------",
                                   "-------- Rewarded ad failed to display with error code: AD_DISPLAY_FAILED --------",
                                   "-------- Game Sound => OFF --------",
                                   "-------- No Rewarded Ad Available --------",
                                   "-------- Rewarded Ad is not ready yet --------",
                                   "-------- No Rewarded Ad Available --------",
                                   "-------- Rewarded ad failed to load with error code: NO_FILL --------",
                                   "-------- Game Sound => OFF --------",
                                   "-------- Rewarded ad displayed --------",
                                   "-------- Rewarded ad revenue paid --------",
                                   "-------- Rewarded ad received reward --------",
                                   "-------- Rewarded ad dismissed --------",
                                   "-------- Game Sound => OFF --------",
                                   "-------- Gave Reward --------",
                               }));
       EXPECT_EQ(flags(out), (std::vector<std::string>{"IsCash"}));
       EXPECT_NEAR(out["rewardsGranted"][0]["time"].get<double>(), 16.5, 0.05) << "at the end of the 2-second video";
       EXPECT_EQ(out["prefs"]["TotalCash"], 200);
       // The grant names IsCash, yet the dump has it back at false, so the flag does not stay set
       // once its reward is paid out.
       EXPECT_EQ(out["dump"]["GameManager.IsCash"], false);
       EXPECT_EQ(out["dump"]["AdController.rewardedRetryAttempt"], 0) << "the failed load was retried and filled";
       // The banner steps aside for the two videos shown and for the failed display.
       EXPECT_EQ(bannerShown(out), (std::vector<bool>{true, false, true, false, true, false, true}));
     }},
    {"ads_interstitial_outcomes.json",
     [](const json& out) {
       EXPECT_EQ(logCount(out, "-------- Interstitial dismissed --------"), 1);
       EXPECT_EQ(logCount(out, "-------- Interstitial failed to display with error code: AD_DISPLAY_FAILED --------"),
                 1);
       EXPECT_EQ(logCount(out, "-------- Interstitial Ad is not ready yet --------"), 1);
       EXPECT_EQ(logCount(out, "-------- Interstitial failed to load with error code: NO_FILL --------"), 1);
       // Counts what the game asked for, not what was displayed. One dismissed, one failed to
       // display and one not ready, as counted above, plus the one after ad removal make 4.
       int shown = 0;
       for (auto& a : out["adRequests"]) shown += a["kind"] == "INTERSTITIAL";
       EXPECT_EQ(shown, 4) << "the request after ad removal is still recorded, and ignored";
       // Two hide-and-return pairs follow the first show: one for the ad that was displayed, one
       // for the failed display. The other requests leave the banner alone.
       EXPECT_EQ(bannerShown(out), (std::vector<bool>{true, false, true, false, true}));
       EXPECT_NEAR(out["banner"][2]["time"].get<double>(), 8.5, 0.05) << "back when the 3-second ad closed";
       EXPECT_TRUE(flags(out).empty());
       EXPECT_EQ(out["dump"]["AdController.isBannerAdShowing"], true);
     }},
    {"ads_banner_retries.json",
     [](const json& out) {
       std::vector<double> loads;
       for (auto& l : out["logAt"])
         if (l["line"] == "-------- Loading Banner ad --------") loads.push_back(l["time"]);
       // The lines below index up to loads[3], so a wrong count has to end this check here. ASSERT
       // returns from the lambda, which works because the lambda returns void.
       ASSERT_EQ(loads.size(), 4u);
       // The wait doubles after each failure: 2 seconds after the first, 4 after the second, 8
       // after the third. The tolerance leaves room for the frame step.
       EXPECT_NEAR(loads[1] - loads[0], 2, 0.05);
       EXPECT_NEAR(loads[2] - loads[1], 4, 0.05);
       EXPECT_NEAR(loads[3] - loads[2], 8, 0.05);
       EXPECT_EQ(logCount(out, "-------- Banner ad failed to load with error code: NETWORK_ERROR --------"), 4);
       EXPECT_TRUE(out["banner"].empty());
       EXPECT_EQ(out["dump"]["AdController.bannerRetryAttempt"], 4);
     }},
    {"ads_latency_fill.json",
     [](const json& out) {
       EXPECT_EQ(logCount(out, "-------- Rewarded Ad is not ready yet --------"), 1)
           << "asked for before its load answered";
       EXPECT_EQ(flags(out), (std::vector<std::string>{"IsCash"}));
       EXPECT_EQ(out["prefs"]["TotalCash"], 200);
       EXPECT_EQ(logCount(out, "IsTabletHereTrue"), 1);
       // Both outcomes have to occur in the one run, so the flags are gathered over the entire
       // log. Changing the scenario's seed can leave one of them unseen.
       bool filled = false, failed = false;
       for (auto& l : out["log"]) {
         filled |= l == "-------- Interstitial loaded --------";
         failed |= l == "-------- Interstitial failed to load with error code: NO_FILL --------";
       }
       EXPECT_TRUE(filled && failed) << "half the interstitial loads fill with this seed";
     }},
    {"ads_removed.json",
     [](const json& out) {
       EXPECT_TRUE(out["banner"].empty());
       // With ads removed the log must not even complain that no interstitial is ready. Rewarded
       // videos go on working: the next checks still expect the grant and its 200 cash.
       EXPECT_EQ(logCount(out, "-------- Interstitial Ad is not ready yet --------"), 0);
       EXPECT_EQ(flags(out), (std::vector<std::string>{"IsCash"}));
       EXPECT_EQ(out["prefs"]["TotalCash"], 200);
       EXPECT_EQ(out["prefs"]["ADS_KEY"], 0);
     }},
};

class AdScenarios : public testing::TestWithParam<AdScenario> {};

TEST_P(AdScenarios, ShowTheFlow) {
  GetParam().check(test::runScenarioFile("scenarios/" + std::string(GetParam().file)).out);
}

INSTANTIATE_TEST_SUITE_P(Files, AdScenarios, testing::ValuesIn(kScenarios),
                         [](const testing::TestParamInfo<AdScenario>& i) { return test::caseName(i.param.file); });

TEST(AdScenarioErrors, BadAdOptionsNameTheKey) {
  const std::pair<const char*, const char*> kCases[] = {
      {R"({"platform": {"fill": 2}})", "t.json: platform.fill: \"fill\" must be from 0 to 1, got 2"},
      {R"({"platform": {"latency": {"video": 1}}})",
       "t.json: platform.latency: \"latency\" names an unknown format \"video\" (banner, mrec, interstitial, "
       "rewarded)"},
      {R"({"platform": {"interstitial": "close"}})",
       "t.json: platform.interstitial: \"interstitial\" must be \"watch\", \"fail\" or \"none\""},
      {R"({"platform": {"loadError": 3}})",
       "t.json: platform.loadError: \"loadError\" must be an error code's name, as \"NO_FILL\""},
  };
  for (auto [doc, message] : kCases) {
    // A new host per case, so options accepted before an error cannot carry over to the next
    // document.
    sim::GameHost host({NUMBERRUN_CONTENT_DIR, "", 1, nullptr});
    try {
      sim::runScenario(sim::parseScenario(doc, "t.json", host), host, 1.0 / 60.0);
      // Reached when nothing was thrown; without it a document that is wrongly accepted would pass
      // unnoticed.
      ADD_FAILURE() << doc;
    } catch (const sim::ScenarioError& e) {
      EXPECT_EQ(std::string(e.what()), message);
    }
  }
}

TEST(AdPlatformArgument, TakesJsonOrAWord) {
  sim::GameHost host({NUMBERRUN_CONTENT_DIR, "", 1, nullptr});
  // An empty string means the option was accepted; errors come back as text instead of being
  // thrown. "close" is a valid word for a rewarded ad, while the case above refuses it for an
  // interstitial.
  EXPECT_EQ(sim::applyPlatformArgument(host.extensions(), host.world(), "rewarded=close"), "");
  EXPECT_EQ(sim::applyPlatformArgument(host.extensions(), host.world(), "latency={\"rewarded\": 3}"), "");
  EXPECT_EQ(sim::applyPlatformArgument(host.extensions(), host.world(), "tablet=true"), "");
  EXPECT_EQ(sim::applyPlatformArgument(host.extensions(), host.world(), "colour=red"),
            "--platform: unknown option \"colour\"");
  EXPECT_EQ(sim::applyPlatformArgument(host.extensions(), host.world(), "rewarded"),
            "--platform takes KEY=VALUE, got \"rewarded\"");
}

}  // namespace
