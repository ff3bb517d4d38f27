/*
 * Runs the ad controller inside a loaded game world and checks which ads it shows, which rewards
 * it pays and which analytics events go out. A test prepares the store and the ad service, acts
 * through GameManager or the controller, then advances frames, because a video's outcome arrives
 * later than the request for it. Session flags link the two: a button sets its flag, and a watched
 * video serves the flags that are set at that moment. The stored ADS_KEY decides whether
 * interstitials and banners may appear, while rewarded videos ignore it.
 */
#include "services/ad_requests.h"
#include "tests/game/flow_fixture.h"
#include "tests/support/case_names.h"

namespace {

using AdType = ads::AdController::AdType;
using Banner = ads::AdController::BannerAdTypes;

// The two numbers are the service's counters expected after a single ShowAd call. When both are 0
// the call must also leave the log untouched.
struct ShowAdCase {
  const char* name;
  AdType type;
  bool adsRemoved;
  int interstitials;
  int rewarded;
};

// Every kind with ads on and off: ad removal stops interstitials, never a video the user asked for.
const ShowAdCase kShowAd[] = {
    {"Static", AdType::STATIC, false, 1, 0},
    {"Interstitial", AdType::INTERSTITIAL, false, 1, 0},
    {"Rewarded", AdType::REWARDED, false, 0, 1},
    {"RewardedInterstitial", AdType::REWARDED_INTERSTITIAL, false, 0, 1},
    {"NoAd", AdType::NO_AD, false, 0, 0},
    {"OpenAd", AdType::OPEN_AD, false, 0, 0},
    {"OpenAdMax", AdType::OPEN_AD_MAX, false, 0, 0},
    {"InterstitialLimited", AdType::INTERSTITIAL_LIMITED, false, 0, 0},
    {"UnknownKind", static_cast<AdType>(42), false, 0, 0},
    {"StaticAfterAdRemoval", AdType::STATIC, true, 0, 0},
    {"InterstitialAfterAdRemoval", AdType::INTERSTITIAL, true, 0, 0},
    {"RewardedAfterAdRemoval", AdType::REWARDED, true, 0, 1},
    {"RewardedInterstitialAfterAdRemoval", AdType::REWARDED_INTERSTITIAL, true, 0, 1},
    {"NoAdAfterAdRemoval", AdType::NO_AD, true, 0, 0},
    {"OpenAdAfterAdRemoval", AdType::OPEN_AD, true, 0, 0},
    {"OpenAdMaxAfterAdRemoval", AdType::OPEN_AD_MAX, true, 0, 0},
    {"InterstitialLimitedAfterAdRemoval", AdType::INTERSTITIAL_LIMITED, true, 0, 0},
};

class ShowAd : public flowtest::FlowWorld, public testing::WithParamInterface<ShowAdCase> {};

TEST_P(ShowAd, ShowsOnlyTheKindsThatAreAds) {
  const auto& c = GetParam();
  // A stored 0 is the state after ad removal. It is written before load() so that the controller
  // already starts with it.
  if (c.adsRemoved) store->setInt("ADS_KEY", 0);
  load();
  // Loading writes lines of its own, so the size is taken right before the call and only growth
  // after it counts.
  const size_t linesBefore = world->log().texts().size();
  ads::AdController::instance(*world)->ShowAd(c.type);
  EXPECT_EQ(ads().interstitialsShown, c.interstitials);
  EXPECT_EQ(ads().rewardedShown, c.rewarded);
  if (c.interstitials + c.rewarded == 0) {
    EXPECT_EQ(world->log().texts().size(), linesBefore)
        << "a kind that is no ad, or an interstitial after ad removal, logs nothing";
  }
  // An ad is dismissed in a later frame, not inside ShowAd. Each line must appear exactly when its
  // own format was shown: STATIC, for example, expects the interstitial line and no rewarded one.
  frames(2);
  EXPECT_EQ(world->log().contains("-------- Rewarded ad dismissed --------"), c.rewarded == 1);
  EXPECT_EQ(world->log().contains("-------- Interstitial dismissed --------"), c.interstitials == 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, ShowAd, testing::ValuesIn(kShowAd), test::ByName());

// The expected cash is the stored total after the video, and flagLeft tells whether IsCash is
// still set. The two go against each other: a paid reward clears its flag, an unpaid one leaves it
// pending.
struct RewardedCase {
  const char* name;
  services::RewardedChoice choice;
  bool adsRemoved;
  int cash;
  bool flagLeft;
};

// Ad removal stops interstitials and banners, never a video the user asked for.
const RewardedCase kRewarded[] = {
    {"Watched", services::RewardedChoice::Watch, false, 200, false},
    {"WatchedAfterAdRemoval", services::RewardedChoice::Watch, true, 200, false},
    {"ClosedEarly", services::RewardedChoice::Close, false, 0, true},
    {"NoVideoAvailable", services::RewardedChoice::None, false, 0, true},
};

class RewardedVideo : public flowtest::FlowWorld, public testing::WithParamInterface<RewardedCase> {};

TEST_P(RewardedVideo, PaysThroughThePendingFlagOnlyWhenWatched) {
  if (GetParam().adsRemoved) store->setInt("ADS_KEY", 0);
  load();
  ads().rewarded = GetParam().choice;
  // The click sets IsCash and asks for a video. The flag is what the later reward pass pays from,
  // so the total is still 0 when the click returns.
  gm().OnClickFreeCash();
  EXPECT_EQ(store->getInt("TotalCash"), 0) << "the reward never arrives inside the request";
  frames(2);
  EXPECT_EQ(store->getInt("TotalCash"), GetParam().cash);
  EXPECT_EQ(game::GameManager::session(*world).IsCash, GetParam().flagLeft);
  // Only the None choice takes the videos away. After a watched or closed one, another is
  // available within the two frames.
  EXPECT_EQ(ads::AdController::instance(*world)->IsRewardedAdAvailable(),
            GetParam().choice != services::RewardedChoice::None);
}

INSTANTIATE_TEST_SUITE_P(Cases, RewardedVideo, testing::ValuesIn(kRewarded), test::ByName());

using AdRequests = flowtest::FlowWorld;

// The closed video leaves isgetcash set. The next watched one serves every pending flag, not just
// its own, so the total is 200 for IsCash plus 1000 for isgetcash.
TEST_F(AdRequests, AFlagLeftByAClosedVideoIsPaidWithTheNextUnclearedOne) {
  load();
  ads().rewarded = services::RewardedChoice::Close;
  gm().OnClickGetCashPopUp();
  frames(2);
  ads().rewarded = services::RewardedChoice::Watch;
  game::GameManager::session(*world).IsCash = true;  // a caller that does not clear the flags first
  ads::AdController::instance(*world)->ShowAd(AdType::REWARDED);
  frames(2);
  EXPECT_EQ(store->getInt("TotalCash"), 1200);
  EXPECT_FALSE(game::GameManager::session(*world).IsCash || game::GameManager::session(*world).isgetcash);
}

TEST_F(AdRequests, PopUpRewardsServedTogetherInOnePass) {
  load();
  game::GameManager::session(*world).IsBaseNumPopup = game::GameManager::session(*world).IsIncomePopUp = true;
  store->setFloat("CurrentIncome", 1.0f);
  store->setInt("PlayerNumValue", 0);
  // The reward pass is called directly, without a video. It adds 50 to the number, from 0 to 50,
  // and 0.5 to the income, from 1.0 to 1.5.
  ads::AdController::instance(*world)->RewardGiven();
  EXPECT_EQ(store->getInt("PlayerNumValue"), 50);
  EXPECT_FLOAT_EQ(store->getFloat("CurrentIncome"), 1.5f);
  frames(1);
  auto names = eventNames();
  // Only the last two names are compared. The base number comes before the income because the pass
  // has a fixed order that does not depend on how the flags were set.
  EXPECT_EQ(std::vector<std::string>(names.end() - 2, names.end()),
            (std::vector<std::string>{"Rewarded_Completed1BaseNum_PopUp_Increase",
                                      "Rewarded_Completed1Income_PopUp_Increase"}));
}

// The 5x step clears its flag before it needs the player, so is5xre is gone although nothing was
// paid. The failure ends the pass as a log line instead of an exception for the caller, and IsCash
// stays pending for a later pass.
TEST_F(AdRequests, AMissingRewardOwnerEndsThePassWithANullReference) {
  load(flowtest::withoutPlayer);  // the number's rules own the 5x reward
  game::GameManager::session(*world).is5xre = game::GameManager::session(*world).IsCash = true;
  ads::AdController::instance(*world)->RewardGiven();
  bool logged = false;
  // Searching backwards from position 0 can match only at the start of the line, so this tests the
  // prefix and leaves the rest of the message open.
  for (auto& l : world->log().texts()) logged |= l.rfind("Null Reference Exception: ", 0) == 0;
  EXPECT_TRUE(logged);
  EXPECT_FALSE(game::GameManager::session(*world).is5xre);
  EXPECT_TRUE(game::GameManager::session(*world).IsCash) << "steps after the failed one are skipped";
  EXPECT_EQ(store->getInt("TotalCash"), 0);
}

TEST_F(AdRequests, BannerRequestsAndChanges) {
  load();
  auto* ad = ads::AdController::instance(*world).get();
  ad->ShowBannerAd(Banner::ADAPTIVE, false);  // already shown at level start: no change
  ad->ShowBannerAd(Banner::NATIVE, true);
  ad->ShowBannerAd(Banner::C_BANNER, false);
  ad->HideBannerAd(Banner::BANNER);
  std::vector<std::pair<std::string, bool>> changes;
  for (auto& c : ads().bannerChanges) changes.push_back({c.placement, c.shown});
  // Four requests give only two appearances: the level start shows the banner, the repeated
  // ADAPTIVE changes nothing, NATIVE brings up the mrec, and C_BANNER finds the banner already
  // there. The last entry is the hide call.
  EXPECT_EQ(changes, (std::vector<std::pair<std::string, bool>>{{"banner", true}, {"mrec", true}, {"banner", false}}));
  EXPECT_EQ(adKinds("ShowBannerAd"), (std::vector<std::string>{"ADAPTIVE", "ADAPTIVE", "NATIVE", "C_BANNER"}));
}

TEST_F(AdRequests, NoBannerAfterAdRemoval) {
  load();
  gm().SuccesfullyPurchased();
  ads::AdController::instance(*world)->ShowBannerAd(Banner::NATIVE, false);
  EXPECT_FALSE(ads().mrecShown);
  // The default of 1 makes a missing key fail here, so the purchase must really have stored the 0.
  EXPECT_EQ(store->getInt("ADS_KEY", 1), 0);
}

TEST_F(AdRequests, GameCodeReachesTheRegisteredControllerUntilItGoes) {
  load();
  ads::AdController* controller = ads::AdController::instance(*world).get();
  ASSERT_NE(controller, nullptr);
  // The cast turns the controller into its interface base, so that both sides compare the same
  // kind of pointer.
  EXPECT_EQ(services::adRequests(*world), static_cast<services::AdRequests*>(controller));
  world->destroy(&controller->gameObject());
  // A frame runs after the destroy call before the lookup, which must then give null and not the
  // old address.
  frames(1);
  EXPECT_EQ(services::adRequests(*world), nullptr);
}

TEST_F(AdRequests, ButtonsWithoutAControllerLogTheErrorLine) {
  load(flowtest::withoutServices);
  gm().OnClickFreeCash();
  EXPECT_TRUE(world->log().contains(
      "AdController instance is null. Make sure the instance is initialized before accessing it."));
  // The click sets the flag even though there is no controller to ask, so the request stays
  // pending.
  EXPECT_TRUE(game::GameManager::session(*world).IsCash);
}

TEST_F(AdRequests, EventsBeforeTheServiceIsReadyAreDropped) {
  load(flowtest::withoutServices);
  auto* go = world->createObject("Analytics");
  auto* analytics = go->addComponent<analytics::PelmoAnalysisManager>();
  // The component was added in this same frame and is not ready yet. The event is dropped and not
  // queued, so it does not turn up after the two frames either.
  analytics->SendEvent("early");
  frames(2);
  analytics->SendEvent("late");
  EXPECT_EQ(eventNames(), (std::vector<std::string>{"late"}));
}

TEST_F(AdRequests, AFailedServiceStartKeepsEventsOff) {
  // This has to be set before load(), since the analytics component starts up during it. Later
  // events are then dropped without an error reaching the game code.
  services::serviceOf<services::AnalyticsPlatform>(*world).dependenciesAvailable = false;
  load();
  gm().FireBaseEvents(std::string("OnClick_Setting"));
  EXPECT_TRUE(eventNames().empty());
}

}  // namespace

namespace {

using AnalyticsEntry = flowtest::FlowWorld;

TEST_F(AnalyticsEntry, AMissingAnalyticsComponentIsLoggedNotThrown) {
  load();
  // The game manager stays while the analytics object goes, so the event call meets the missing
  // component. It must turn that into a log line that begins with Exception, and no event may be
  // recorded.
  world->destroy(world->find(flowtest::paths::kAnalytics));
  frames(1);
  EXPECT_NO_THROW(game::GameManager::FireBaseEvents(*world, "OnClick_Setting"));
  bool logged = false;
  for (auto& l : world->log().texts()) logged |= l.rfind("Exception", 0) == 0;
  EXPECT_TRUE(logged);
  EXPECT_TRUE(eventNames().empty());
}

}  // namespace
