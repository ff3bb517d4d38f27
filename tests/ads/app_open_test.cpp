// App-open ads: when a return to the game shows one, how the three ad units are tried, and the
// first ad of a run.
#include <string>
#include <vector>

#include "ads/ad_constants.h"
#include "ads/app_open_ad_launcher.h"
#include "ads/app_open_ad_manager.h"
#include "services/mobile_ads_platform.h"
#include "tests/support/case_names.h"
#include "tests/support/game_fixture.h"

namespace {

using services::Error;

struct AppOpen : test::GameFixture {
  services::MobileAdsPlatform& sdk() { return services::serviceOf<services::MobileAdsPlatform>(*world); }
  ads::AppOpenAdManager& manager() { return ads::AppOpenAdManager::Instance(*world); }
  ads::AppOpenAdLauncher& launcher() { return ads::AppOpenAdLauncher::instance(*world).deref(); }

  // The launcher (not showing the first ad at once unless asked) and the analytics component.
  void open(bool showFirst = false) {
    // The flag is written out even when false: the launcher shows the first ad by default, as the
    // test without analytics relies on.
    nlohmann::json doc = {{"objects",
                           {{{"name", "AppOpenAdLauncher"},
                             {"components", {{{"type", "AppOpenAdLauncher"}, {"showShowOpenAdOnOpen", showFirst}}}}},
                            {{"name", "Analytics"}, {"components", {{{"type", "PelmoAnalysisManager"}}}}}}}};
    world->loadSceneFromJson("Game", doc);
    frames(2);
  }
  int count(const std::string& event) {
    int n = 0;
    for (auto& r : sdk().appOpen) n += r.event == event;
    return n;
  }
  // Unit numbers, starting at 1, in the order the event was recorded; with "load" this is the
  // order in which the units were tried.
  std::vector<int> loadedTiers(const std::string& event) {
    std::vector<int> out;
    for (auto& r : sdk().appOpen)
      if (r.event == event) out.push_back(r.tier);
    return out;
  }
  // Calls the launcher directly, so no time passes between leaving and returning; an ad's age has
  // to come from clockSkew. The two frames let the show or reload happen before a test counts
  // events.
  void comeBack() {
    launcher().OnApplicationPause(true);
    launcher().OnApplicationPause(false);
    frames(2);
  }
};

struct ResumeCase {
  const char* name;
  int level;
  bool adsRemoved;
  bool returnFromOwnAd;
  bool resumeAllowed;
  double ageSeconds;
  bool shown;
  bool reloads;  // a fresh load starts instead of a show
};

// The two bounds work differently: level 3 itself qualifies, while an age of exactly four hours
// does not. 4 * 3600 is 14400 seconds, so 14399 still shows and 14400 starts a load instead.
const ResumeCase kResume[] = {
    {"before level 3", 2, false, false, true, 0, false, false},
    {"at level 3", 3, false, false, true, 0, true, false},
    {"far into the game", 40, false, false, true, 0, true, false},
    {"after ad removal", 5, true, false, true, 0, false, false},
    {"on the return from the games own full screen ad", 5, false, true, true, 0, false, false},
    {"with returns switched off", 5, false, false, false, 0, false, false},
    {"an ad loaded just under four hours ago", 5, false, false, true, 4 * 3600.0 - 1, true, false},
    {"an ad loaded four hours ago", 5, false, false, true, 4 * 3600.0, false, true},
};

class Resuming : public AppOpen, public testing::WithParamInterface<ResumeCase> {};

TEST_P(Resuming, ShowsAnAppOpenAdOnlyWhenAllowed) {
  const ResumeCase& c = GetParam();
  store->setInt("CurrentLevel", c.level);
  if (c.adsRemoved) store->setInt("ADS_KEY", 0);
  open();
  manager().LoadAd();
  frames(2);
  // The ad loads even after ad removal, so that row tests the show being refused and not a missing
  // ad.
  ASSERT_TRUE(manager().IsAdAvailable());
  // Moves the clock on rather than waiting. The ad is already a few frames old, which the
  // one-second margin in the 14399 row absorbs.
  sdk().clockSkew = c.ageSeconds;
  ads::AdConstants::of(*world).resumeFromAds = c.returnFromOwnAd;
  ads::AppOpenAdManager::session(*world).ConfigResumeApp = c.resumeAllowed;
  comeBack();
  EXPECT_EQ(count("shown"), c.shown ? 1 : 0);
  // One load came from the test itself; a second means the stale ad was replaced. A shown ad is
  // still up after two frames, so its own replacement has not been asked for yet.
  EXPECT_EQ(count("load"), c.reloads ? 2 : 1);
  EXPECT_EQ(world->find("AppOpenAd") != nullptr, c.shown) << "the ad is on screen while shown";
  EXPECT_FALSE(ads::AdConstants::of(*world).resumeFromAds) << "every return clears the flag";
}

INSTANTIATE_TEST_SUITE_P(Cases, Resuming, testing::ValuesIn(kResume), test::ByName());

TEST_F(AppOpen, TheReturnAfterTheGamesOwnAdIsSkippedButTheNextOneShows) {
  store->setInt("CurrentLevel", 3);
  open();
  manager().LoadAd();
  frames(2);
  ads::AdConstants::of(*world).resumeFromAds = true;
  comeBack();
  EXPECT_EQ(count("shown"), 0);
  // Same call, different result: the first return cleared resumeFromAds, so this one shows.
  comeBack();
  EXPECT_EQ(count("shown"), 1);
}

struct TierCase {
  const char* name;
  // tiers[0] answers for unit 1 and so on; nullopt means that the unit fills.
  std::vector<Error> tiers;
  std::vector<int> tried;
  bool loaded;
};

// Reading the third row: unit 1 answers "No fill", unit 2 "Timeout" and unit 3 fills, so tried is
// {1, 2, 3}. A fill ends the chain, and after unit 3 nothing more is tried.
const TierCase kTiers[] = {
    {"the first unit fills", {std::nullopt, std::nullopt, std::nullopt}, {1}, true},
    {"the first fails and the second fills", {Error("No fill"), std::nullopt, std::nullopt}, {1, 2}, true},
    {"only the third fills", {Error("No fill"), Error("Timeout"), std::nullopt}, {1, 2, 3}, true},
    {"none fills", {Error("No fill"), Error("No fill"), Error("No fill")}, {1, 2, 3}, false},
};

class Tiers : public AppOpen, public testing::WithParamInterface<TierCase> {};

TEST_P(Tiers, FallBackInTurnAndStartOverFromTheFirst) {
  const TierCase& c = GetParam();
  sdk().tierErrors = c.tiers;
  open();
  manager().LoadAd();
  frames(5);
  EXPECT_EQ(loadedTiers("load"), c.tried);
  EXPECT_EQ(manager().ad != nullptr, c.loaded);
  EXPECT_EQ(manager().tierIndex, 1) << "the next load starts from the first unit";
  // With a single try there was no failure to log. The rows with more tries all fail unit 1 with
  // "No fill", which the expected text relies on.
  if (c.tried.size() > 1) {
    EXPECT_TRUE(logged("Failed to load AOA tier 1 - id: " + ads::AppOpenAdManager::tierUnitId(*world, 1) +
                       ". Reason: No fill"));
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, Tiers, testing::ValuesIn(kTiers), test::ByName());

TEST_F(AppOpen, OnlyTheFirstSuccessfulLoadOfARunShowsAtOnce) {
  store->setInt("CurrentLevel", 3);
  open(true);
  manager().LoadAd();
  frames(2);
  // Shown without a return, from the load alone. The launcher then switches its flag off, which
  // keeps the replacement load below from showing itself.
  EXPECT_EQ(count("shown"), 1);
  EXPECT_FALSE(launcher().showShowOpenAdOnOpen);
  EXPECT_TRUE(manager().isShowingAd);
  seconds(sdk().adSeconds + 0.2);
  EXPECT_EQ(count("dismissed"), 1);
  EXPECT_FALSE(manager().isShowingAd);
  EXPECT_EQ(count("load"), 2) << "a dismissed ad is replaced";
  EXPECT_EQ(count("shown"), 1) << "the replacement waits for the next return";
  EXPECT_TRUE(logged("Received paid event. (currency: USD, value: 1200"));
}

TEST_F(AppOpen, WithoutTheAnalyticsComponentTheAdIsNotShown) {
  store->setInt("CurrentLevel", 3);
  // This scene leaves the launcher's flag unset and the test makes no return, so the load alone
  // leads to the attempt. The log line is written even though no "shown" event follows.
  world->loadSceneFromJson(
      "Game", nlohmann::json::parse(R"({"objects": [{"name": "L", "components": [{"type": "AppOpenAdLauncher"}]}]})"));
  frames(2);
  manager().LoadAd();
  frames(2);
  EXPECT_EQ(count("shown"), 0);
  EXPECT_TRUE(logged("Showing app open ad."));
}

TEST_F(AppOpen, AnAdThatFailsToPresentIsDroppedAndReplaced) {
  store->setInt("CurrentLevel", 3);
  sdk().presentError = "Ad already used";
  open();
  manager().LoadAd();
  frames(2);
  comeBack();
  EXPECT_TRUE(logged("Failed to present the ad (reason: Ad already used)"));
  // The failed ad is not kept for another try: the second load replaces it, as after a dismissal.
  EXPECT_EQ(count("load"), 2);
  EXPECT_EQ(count("shown"), 0);
}

TEST_F(AppOpen, TheFirstAdIsAskedForWhenTheSecondServiceIsReady) {
  nlohmann::json doc = nlohmann::json::parse(R"({"objects": [
    {"name": "Init", "components": [{"type": "AdmobInitlizationManager"}]},
    {"name": "L", "components": [{"type": "AppOpenAdLauncher"}]}]})");
  world->loadSceneFromJson("Startup", doc);
  frames(2);
  // The test does not call LoadAd itself; the load has to come from the start-up components, and
  // not within the first two frames.
  EXPECT_EQ(count("load"), 0);
  seconds(1.1);
  EXPECT_TRUE(ads::AdConstants::of(*world).isAdmobSDKInitilized);
  EXPECT_EQ(count("load"), 1);
  EXPECT_FALSE(sdk().pauseOnBackground);
  EXPECT_TRUE(sdk().mainThreadEvents);
}

}  // namespace

// The same return, through the app's life cycle: the window or page goes away and comes back,
// and the time away counts on the real clock the ad's age is read from.
struct AwayCase {
  const char* name;
  double awaySeconds;
  bool shown;
};

class AwayAndBack : public AppOpen, public testing::WithParamInterface<AwayCase> {};

TEST_P(AwayAndBack, TheReturnShowsTheAdWhileItIsYoungerThanFourHours) {
  store->setInt("CurrentLevel", 5);
  open();
  manager().LoadAd();
  frames(2);
  ASSERT_TRUE(manager().IsAdAvailable());
  ads::AppOpenAdManager::session(*world).ConfigResumeApp = true;
  const double gameTime = world->time().time;
  world->setApplicationPaused(true);
  // The time away is split into four long frames: 15 seconds each for the minute, 3600 each for
  // the four hours.
  for (int i = 0; i < 4; ++i) world->runFrame(GetParam().awaySeconds / 4);
  EXPECT_EQ(world->time().time, gameTime) << "no game time passes while away";
  EXPECT_EQ(count("shown"), 0);
  world->setApplicationPaused(false);
  frames(2);
  EXPECT_EQ(count("shown"), GetParam().shown ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, AwayAndBack,
                         testing::Values(AwayCase{"AMinute", 60, true}, AwayCase{"FourHours", 4 * 3600.0, false}),
                         test::ByName());
