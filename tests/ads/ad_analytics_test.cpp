// What the ad side tells analytics: every full-screen impression and banner load through the
// analytics component in its configured kind, consent told to the mediation SDK when the
// controller is created, the SDK started once the analytics start-up finished, and the app-open
// units read from the build settings.
#include <gtest/gtest.h>

#include "ads/app_open_ad_manager.h"
#include "services/analytics_platform.h"
#include "tests/game/flow_fixture.h"
#include "tests/support/case_names.h"

namespace {

using AdType = ads::AdController::AdType;

// Loads the shipped scene with one setting edited, then reads back what the analytics journal
// recorded.
struct AdAnalytics : flowtest::FlowWorld {
  // The shipped scene with the analytics component's kind changed.
  void loadWithKind(const char* kind) {
    load([kind](nlohmann::json& doc) {
      test::componentEntry(test::rootObject(doc, flowtest::paths::kAnalytics),
                           "PelmoAnalysisManager")["analyticsType"] = kind;
    });
    frames(3);
  }
  // Lists the journal entries of one kind in order. A custom event yields its first parameter's
  // value instead of its name, so the tests can look for the same "ad_interstitial" under either
  // kind.
  std::vector<std::string> journal(const std::string& kind) {
    std::vector<std::string> out;
    for (auto& e : services::serviceOf<services::AnalyticsJournal>(*world).entries)
      if (e.kind == kind) out.push_back(e.kind == "custom" ? e.parameters.at(0).value.get<std::string>() : e.name);
    return out;
  }
  static bool has(const std::vector<std::string>& v, const std::string& s) {
    return std::find(v.begin(), v.end(), s) != v.end();
  }
};

// The impressions are read with no frame in between, so ShowAd has to record them before it
// returns. Revenue is looked for only after three more frames.
TEST_F(AdAnalytics, InterstitialAndRewardedImpressionsReachAnalyticsInTheServiceKind) {
  loadWithKind("SERVICE");
  auto* ads = ads::AdController::instance(*world).get();
  ads->ShowAd(AdType::INTERSTITIAL);
  ads->ShowAd(AdType::REWARDED);
  auto sent = journal("impression");
  EXPECT_TRUE(has(sent, "ad_interstitial"));
  EXPECT_TRUE(has(sent, "ad_rewarded"));
  EXPECT_TRUE(has(sent, "ad_adaptive_banner")) << "the banner's load is an impression too";
  EXPECT_TRUE(journal("custom").empty());
  frames(3);
  EXPECT_FALSE(journal("revenue").empty()) << "each paid impression sends its revenue";
}

// The ad's name moves from the impression entries to the custom ones, and must not turn up in
// both.
TEST_F(AdAnalytics, TheEngineKindSendsTheSameNamesAsCustomEvents) {
  loadWithKind("ENGINE");
  ads::AdController::instance(*world)->ShowAd(AdType::INTERSTITIAL);
  EXPECT_TRUE(has(journal("custom"), "ad_interstitial"));
  EXPECT_TRUE(journal("impression").empty());
  EXPECT_TRUE(journal("revenue").empty()) << "revenue goes only to the service";
}

// NONE silences the ad impressions only: an event fired through the game manager is still recorded
// under "game".
TEST_F(AdAnalytics, WithNoneAnInterstitialSaysSoWhileGameEventsStillGo) {
  loadWithKind("NONE");
  ads::AdController::instance(*world)->ShowAd(AdType::INTERSTITIAL);
  EXPECT_TRUE(logged("No analytics sent"));
  EXPECT_TRUE(journal("impression").empty());
  EXPECT_TRUE(journal("custom").empty());
  gm().FireBaseEvents(std::string("OnClick_Setting"));
  EXPECT_TRUE(has(journal("game"), "OnClick_Setting"));
}

// Both flags start at the opposite of the expected values, so the test passes only if loading the
// scene changes them.
TEST_F(AdAnalytics, TheControllerTellsTheMediationSdkConsentWhenCreated) {
  ads().userConsent = false;
  ads().doNotSell = true;
  load();  // straight into the gameplay scene, past no consent step
  EXPECT_TRUE(ads().userConsent);
  EXPECT_FALSE(ads().doNotSell);
}

// The analytics service is set to answer after 2 seconds. The first check comes right after the
// load, the second 2.5 seconds later, so the answer falls between them.
TEST_F(AdAnalytics, TheSdkStartsOnlyOnceTheAnalyticsStartUpHasFinished) {
  services::serviceOf<services::AnalyticsPlatform>(*world).dependencySeconds = 2;
  load();
  EXPECT_FALSE(ads().initialized()) << "the analytics service has not answered yet";
  seconds(2.5);
  EXPECT_TRUE(ads().initialized());
}

// The SDK waits for analytics to give an answer, not for a good one; otherwise a failed start
// would leave the game without ads.
TEST_F(AdAnalytics, AFailedAnalyticsStartStillStartsTheSdk) {
  services::serviceOf<services::AnalyticsPlatform>(*world).dependencyStatus = "UnavailableOther";
  load();
  frames(3);
  EXPECT_TRUE(ads().initialized());
}

// With the component taken out of the scene there is nothing to wait for, so the check follows the
// load with no extra frames.
TEST_F(AdAnalytics, WithoutTheAnalyticsComponentTheSdkStartsAtOnce) {
  load([](nlohmann::json& doc) { test::removeRootObject(doc, flowtest::paths::kAnalytics); });
  EXPECT_TRUE(ads().initialized());
}

// A tier without a unit gives an empty string, as 4 does here, so callers can ask for one without
// checking first.
TEST_F(AdAnalytics, AppOpenUnitsComeFromTheBuildSettings) {
  load();
  EXPECT_EQ(ads::AppOpenAdManager::tierUnitId(*world, 1), "ca-app-pub-3079244026859952/8907866661");
  EXPECT_EQ(ads::AppOpenAdManager::tierUnitId(*world, 3), "ca-app-pub-4595711777741215/4728038528");
  EXPECT_EQ(ads::AppOpenAdManager::tierUnitId(*world, 4), "");
}

}  // namespace
