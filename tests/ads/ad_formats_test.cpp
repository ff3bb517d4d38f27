// The ad controller's formats over the mediation stand-in: load retries, the banner's width and
// tablet layout, the rewarded load guard, the sound state, creation and the reward's exactly-once rule.
#include <algorithm>
#include <cmath>

#include "ads/ad_constants.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "services/purchase_requests.h"
#include "tests/game/flow_fixture.h"
#include "tests/support/case_names.h"

namespace {

using AdType = ads::AdController::AdType;
using services::AdFormat;

struct AdsWorld : flowtest::FlowWorld {
  // Dereferences the registered controller, so it may be used only after a load() that created
  // one.
  ads::AdController& ad() { return *ads::AdController::instance(*world); }
  // Compares whole lines, not parts of them. The texts are kept in a local so that both iterators
  // belong to the same container.
  int count(const std::string& line) {
    auto t = world->log().texts();
    return static_cast<int>(std::count(t.begin(), t.end(), line));
  }
  // Times of the load calls that reached the SDK for one format, in recorded order. The gap
  // between two neighbours is the wait before a retry.
  std::vector<double> loadTimes(const char* format) {
    std::vector<double> out;
    for (auto& c : ads().sdkCalls)
      if (c.call == "load" && c.format == format) out.push_back(c.time);
    return out;
  }
  // The session flags that rewards were granted for, in recorded order, so a test can check both
  // which ones were paid and their sequence.
  std::vector<std::string> granted() {
    std::vector<std::string> out;
    for (auto& r : ads().rewardsGranted) out.push_back(r.flag);
    return out;
  }
  // Makes a scene edit that overwrites the given fields of the AdController entry and keeps its
  // others. The fields are captured by value because the edit runs after this function has
  // returned.
  static test::GameFixture::SceneEdit controllerFields(nlohmann::json fields) {
    return [fields](nlohmann::json& doc) {
      test::componentEntry(test::rootObject(doc, flowtest::paths::kAds), "AdController").update(fields);
    };
  }
};

// ---------------------------------------------------------------- retries

TEST(RetryDelay, DoublesUpToSixtyFourSeconds) {
  // The wait is 2 to the power of the failure count, held at 64 from the sixth failure on: 3 gives
  // 8, 6 gives 64. The 40 checks that a long run of failures cannot outgrow the limit.
  const std::pair<int, double> kCases[] = {{1, 2}, {2, 4}, {3, 8}, {6, 64}, {7, 64}, {40, 64}};
  for (auto [failures, seconds] : kCases) EXPECT_EQ(ads::AdController::retryDelay(failures), seconds) << failures;
}

// The format name serves twice, as the key of the fill option and as the name looked up in the
// recorded SDK calls. The failLine must match a log line in full.
struct RetryCase {
  const char* name;
  const char* format;
  const char* option;
  const char* failLine;
};

const RetryCase kRetries[] = {
    {"Banner", "banner", "banner", "-------- Banner ad failed to load with error code: NO_FILL --------"},
    {"Interstitial", "interstitial", "interstitial",
     "-------- Interstitial failed to load with error code: NO_FILL --------"},
    {"Rewarded", "rewarded", "rewarded", "-------- Rewarded ad failed to load with error code: NO_FILL --------"},
};

class LoadRetries : public AdsWorld, public testing::WithParamInterface<RetryCase> {};

// After 1, 2 and 3 failures in a row the next load waits 2, 4 and 8 seconds.
TEST_P(LoadRetries, WaitTwoFourAndEightSecondsAfterFailures) {
  // A fill of 0 makes every load of this format fail. It is set before load() because the first
  // request already goes out while the scene starts.
  ASSERT_EQ(ads().setOption("fill", {{GetParam().format, 0}}), "");
  load();
  // The loads go out at about 0, 2, 6 and 14 seconds. The fifth would follow 16 seconds later, at
  // about 30, so this span holds exactly four failures.
  seconds(15);
  auto t = loadTimes(GetParam().format);
  ASSERT_GE(t.size(), 4u);
  EXPECT_NEAR(t[1] - t[0], 2, 0.05);
  EXPECT_NEAR(t[2] - t[1], 4, 0.05);
  EXPECT_NEAR(t[3] - t[2], 8, 0.05);
  EXPECT_EQ(count(GetParam().failLine), 4);
}

TEST_P(LoadRetries, ASuccessfulLoadStartsTheCountAgain) {
  ASSERT_EQ(ads().setOption("fill", {{GetParam().format, 0}}), "");
  load();
  seconds(3);  // two failures
  // The format fills again from here. Its third load is due at about 6 seconds, 4 after the second
  // failure, and so falls within the next wait, which runs from 3 to 8.
  ads()
      .settings(std::string(GetParam().format) == "banner"         ? AdFormat::Banner
                : std::string(GetParam().format) == "interstitial" ? AdFormat::Interstitial
                                                                   : AdFormat::Rewarded)
      .fill = 1;
  seconds(5);
  // Adding the three counters lets one check serve each format. The two formats that were not held
  // back must be at 0 as well.
  EXPECT_EQ(ad().bannerRetryAttempt + ad().interstitialRetryAttempt + ad().rewardedRetryAttempt, 0);
}

INSTANTIATE_TEST_SUITE_P(Formats, LoadRetries, testing::ValuesIn(kRetries), test::ByName());

TEST_F(AdsWorld, TheSeventhFailureAndLaterWaitSixtyFourSeconds) {
  ASSERT_EQ(ads().setOption("fill", {{"interstitial", 0}}), "");
  load();
  // The waits before the ninth load add up to 254 seconds, and one more second leaves room for it
  // to go out. As t[0] is the first load, t[6] - t[5] is the wait after the sixth failure.
  seconds(2 + 4 + 8 + 16 + 32 + 64 + 64 + 64 + 1);
  auto t = loadTimes("interstitial");
  ASSERT_GE(t.size(), 9u);
  EXPECT_NEAR(t[6] - t[5], 64, 0.05) << "after the sixth failure";
  EXPECT_NEAR(t[7] - t[6], 64, 0.05) << "after the seventh failure";
  EXPECT_NEAR(t[8] - t[7], 64, 0.05);
}

// ---------------------------------------------------------------- banner

struct WidthCase {
  const char* name;
  bool smart;
  // What the device reports, as opposed to the next field, which is the width the banner must be
  // given.
  int screenWidth;
  int width;
};

const WidthCase kWidths[] = {
    {"SmartBannerTakesTheScreenWidth", true, 1080, 1080},
    {"SmartBannerOnANarrowScreen", true, 720, 720},
    {"FixedBannerIs320", false, 1080, 320},
    {"FixedBannerIs320OnANarrowScreen", false, 720, 320},
};

// A device that reports a chosen screen width and keeps the default for its other facts.
struct WideDevice : engine::DeviceInfo {
  int width;
  explicit WideDevice(int w) : width(w) {}
  engine::DeviceFacts facts() const override {
    engine::DeviceFacts f;
    f.screenWidth = width;
    return f;
  }
};

class BannerWidth : public AdsWorld, public testing::WithParamInterface<WidthCase> {
 protected:
  // Replaces the fixture's own set-up instead of extending it, because the device must be in the
  // options before the host is built. The world and store pointers lead into the host, so they
  // have to be set again whenever it is replaced.
  void SetUp() override {
    hostReports.clear();
    sim::HostOptions o{NUMBERRUN_CONTENT_DIR, "", 1, nullptr};
    o.device = std::make_shared<WideDevice>(GetParam().screenWidth);
    host = std::make_unique<sim::GameHost>(o);
    world = &host->world();
    store = &world->store();
  }
};

TEST_P(BannerWidth, FollowsTheSmartBannerSwitch) {
  load(controllerFields({{"isSmartBanner", GetParam().smart}}));
  EXPECT_EQ(ads().bannerWidth, GetParam().width);
  EXPECT_TRUE(ads().bannerShown);
}

INSTANTIATE_TEST_SUITE_P(Cases, BannerWidth, testing::ValuesIn(kWidths), test::ByName());

// The backdrop and the corner button of the banner, with their tablet rectangles.
void bannerLayout(nlohmann::json& doc) {
  // Builds one child entry. Only the visible pair gets a Button; the tablet entries are bare
  // rectangles that lend their size and position.
  auto rect = [](const char* name, nlohmann::json size, nlohmann::json pos, bool button) {
    nlohmann::json comps =
        nlohmann::json::array({{{"type", "RectTransform"}, {"sizeDelta", size}, {"anchoredPosition", pos}}});
    if (button) comps.push_back({{"type", "Button"}});
    return nlohmann::json{{"name", name}, {"components", comps}};
  };
  // The tablet pair differs in one number each: the backdrop is 260 high instead of 160, and the
  // corner sits at 420 instead of 300. TabletLayout compares exactly these values.
  doc["objects"].push_back(
      {{"name", "BannerUi"},
       {"components", nlohmann::json::array({{{"type", "Canvas"}}})},
       {"children", nlohmann::json::array({rect("Backdrop", {1080, 160}, {0, 0}, true),
                                           rect("Corner", {120, 120}, {480, 300}, true),
                                           rect("TabletBackdrop", {1080, 260}, {0, 0}, false),
                                           rect("TabletCorner", {120, 120}, {480, 420}, false)})}});
  // These fields name scene objects by path, so the paths must match the tree built above.
  test::componentEntry(test::rootObject(doc, flowtest::paths::kAds), "AdController")
      .update({{"Banner_BG", "BannerUi/Backdrop"},
               {"myCornerButton", "BannerUi/Corner"},
               {"BannerPos", "BannerUi/TabletBackdrop"},
               {"ButtonPos", "BannerUi/TabletCorner"}});
}

struct TabletCase {
  const char* name;
  bool tablet;
};
class TabletLayout : public AdsWorld, public testing::WithParamInterface<TabletCase> {};

TEST_P(TabletLayout, AppliesOnEveryBannerLoad) {
  // Set before load(), since the first banner arrives during it and the first round of the loop
  // already checks the result.
  ads().tablet = GetParam().tablet;
  load(bannerLayout);
  auto* backdrop = object("BannerUi/Backdrop").getComponent<engine::RectTransform>();
  auto* corner = object("BannerUi/Corner").getComponent<engine::RectTransform>();
  const float tall = GetParam().tablet ? 260.f : 160.f;
  const float high = GetParam().tablet ? 420.f : 300.f;
  // Each round checks one banner load, then puts the phone values back and loads again. A layout
  // applied only once would pass round 1 and fail round 2 on the tablet.
  for (int load = 1; load <= 3; ++load) {
    EXPECT_EQ(backdrop->sizeDelta.y, tall) << "load " << load;
    EXPECT_EQ(corner->anchoredPosition.y, high) << "load " << load;
    // A tablet logs this line once for each banner load so far, and a phone not at all.
    EXPECT_EQ(count("IsTabletHereTrue"), GetParam().tablet ? load : 0);
    EXPECT_TRUE(active("BannerUi/Backdrop") && active("BannerUi/Corner")) << "shown with a loaded banner";
    backdrop->sizeDelta.y = 160;  // a menu that laid them out again
    corner->anchoredPosition.y = 300;
    ad().LoadBanner();
    frames(1);
  }
}

INSTANTIATE_TEST_SUITE_P(Devices, TabletLayout, testing::Values(TabletCase{"Tablet", true}, TabletCase{"Phone", false}),
                         test::ByName());

TEST_F(AdsWorld, AFailedBannerHidesTheBackdropAndCornerButton) {
  load(bannerLayout);
  ASSERT_TRUE(active("BannerUi/Backdrop"));
  // The first banner has loaded and both objects are visible, so this failure must actively take
  // them down. The counter at 1 shows that it also counts towards the retry delay.
  ads().bannerFills = false;
  ad().LoadBanner();
  frames(1);
  EXPECT_FALSE(active("BannerUi/Backdrop") || active("BannerUi/Corner"));
  EXPECT_FALSE(ads().bannerShown);
  EXPECT_EQ(ad().bannerRetryAttempt, 1);
}

TEST_F(AdsWorld, AdRemovalHidesTheBannerAtOnce) {
  load();
  ASSERT_TRUE(ads().bannerShown);
  // No frame runs before the check: the banner must be gone when this call returns. The later
  // ShowBannerAd must then be refused, as ads are switched off in the store.
  ads::AdConstants::disableAds(*world);
  EXPECT_FALSE(ads().bannerShown);
  EXPECT_FALSE(ads::AdConstants::shouldDisplayAds(*store));
  ad().ShowBannerAd(ads::AdController::BannerAdTypes::BANNER, false);
  EXPECT_FALSE(ads().bannerShown);
}

TEST_F(AdsWorld, RatingHidesTheBannerUntilSomethingShowsItAgain) {
  load();
  // Unlike ad removal, rating hides the banner just this once. It stores 0 under RATE_KEY and
  // leaves ads allowed, so the next ShowBannerAd brings the banner back.
  ads::AdConstants::userHasRatedApp(*world);
  EXPECT_FALSE(ads().bannerShown);
  EXPECT_EQ(store->getInt("RATE_KEY", 1), 0);
  ad().ShowBannerAd(ads::AdController::BannerAdTypes::ADAPTIVE, false);
  EXPECT_TRUE(ads().bannerShown);
}

// ---------------------------------------------------------------- full-screen formats

TEST_F(AdsWorld, AFullScreenAdHidesTheBannerAndAnnouncesTheSound) {
  std::vector<bool> announced;
  // The event lists belong to the world and not to the controller, so a listener can subscribe
  // before the scene and its controller are loaded.
  ads::AdController::events(*world).updateGameSoundMethod.add([&announced](bool on) { announced.push_back(on); });
  load();
  // A video of one second is still open after two frames, which lets the test look at the state
  // during the ad. The later wait of 1.1 seconds carries it past the end.
  ads().videoSeconds = 1;
  ad().ShowAd(AdType::INTERSTITIAL);
  frames(2);
  EXPECT_FALSE(ads().bannerShown);
  EXPECT_TRUE(ads::AdConstants::of(*world).resumeFromAds);
  seconds(1.1);
  EXPECT_TRUE(ads().bannerShown);
  EXPECT_FALSE(ads::AdConstants::of(*world).resumeFromAds);
  // Two announcements are expected over the whole run, both with false, and the log holds one line
  // for each.
  EXPECT_EQ(announced, (std::vector<bool>{false, false}));
  EXPECT_EQ(count("-------- Game Sound => OFF --------"), 2);
}

TEST_F(AdsWorld, ARewardedLoadThatNeverAnswersStopsBlockingAfterSixtySeconds) {
  // This latency outlasts the test, so the first load stays unanswered and only the guard's own
  // time limit can clear the flag. It must still be set at 59.5 seconds and be clear by 60.5.
  ASSERT_EQ(ads().setOption("latency", {{"rewarded", 1000}}), "");
  load();
  EXPECT_TRUE(ad().isRewardedAdisbeingLoaded);
  seconds(59.5);
  EXPECT_TRUE(ad().isRewardedAdisbeingLoaded);
  seconds(1);
  EXPECT_FALSE(ad().isRewardedAdisbeingLoaded);
  ad().ShowAd(AdType::REWARDED);  // not ready: a new load may go out now
  // One load comes from the start and one from the ShowAd above, which may ask again only because
  // the guard has let go.
  EXPECT_EQ(loadTimes("rewarded").size(), 2u);
}

TEST_F(AdsWorld, AVideoThatFailsToDisplayGrantsNothingAndLoadsAgain) {
  load();
  ads().rewarded = services::RewardedChoice::Fail;
  game::GameManager::session(*world).IsCash = true;
  ad().ShowAd(AdType::REWARDED);
  frames(2);
  EXPECT_TRUE(logged("-------- Rewarded ad failed to display with error code: AD_DISPLAY_FAILED --------"));
  EXPECT_TRUE(logged("-------- No Rewarded Ad Available --------"));
  // A video that was not displayed earns nothing, so the flag is neither cleared nor paid. The
  // second load below replaces the video that failed.
  EXPECT_TRUE(game::GameManager::session(*world).IsCash);
  EXPECT_TRUE(granted().empty());
  EXPECT_EQ(loadTimes("rewarded").size(), 2u);
}

TEST_F(AdsWorld, AVideoClosedEarlyIsSkippedAndALaterReviveVideoPaysBoth) {
  load();
  ads().rewarded = services::RewardedChoice::Close;
  gm().OnClickFreeCash();
  frames(3);
  EXPECT_TRUE(logged("-------- Reward Skipped --------"));
  EXPECT_TRUE(game::GameManager::session(*world).IsCash) << "the flag waits for the next FalseAllBool";
  EXPECT_EQ(store->getInt("TotalCash"), 0);
  ads().rewarded = services::RewardedChoice::Watch;
  game::GameManager::session(*world).IsRevive = true;  // the revive button does not clear the other flags
  ad().ShowAd(AdType::REWARDED);
  frames(3);
  EXPECT_EQ(store->getInt("TotalCash"), 200);
  // Only the second video grants anything, and it serves both flags in one pass. The 200 therefore
  // belongs to the video that was closed earlier, and the revive adds no cash.
  EXPECT_EQ(granted(), (std::vector<std::string>{"IsCash", "IsRevive"}));
  EXPECT_TRUE(logged("-------- Gave Reward --------"));
}

TEST_F(AdsWorld, AWatchedVideoPaysExactlyOnce) {
  int raised = 0;
  ads::AdController::events(*world).gaveRewardMethod.add([&raised] { ++raised; });
  load();
  ads().videoSeconds = 2;
  gm().OnClickFreeCash();
  seconds(1);
  EXPECT_EQ(store->getInt("TotalCash"), 0) << "nothing before the end of the video";
  // Waits well past the end of the two second video, so that a second payout would have time to
  // show up in the total or in the raised count.
  seconds(5);
  EXPECT_EQ(store->getInt("TotalCash"), 200);
  EXPECT_EQ(raised, 1);
  ad().RewardGiven();  // a stray second pass finds no flag left
  EXPECT_EQ(store->getInt("TotalCash"), 200);
  EXPECT_EQ(count("-------- Gave Reward --------"), 1);
}

TEST_F(AdsWorld, ClosingTheTestAdEarlyInTheWindowGrantsNothing) {
  // With both switches on, the ad appears in the scene as TestAdOverlay and stays until its Close
  // button is clicked.
  ads().interactive = ads().showOverlay = true;
  ads().videoSeconds = 5;
  load();
  gm().OnClickFreeCash();
  frames(2);
  ASSERT_NE(world->find("TestAdOverlay/Close"), nullptr);
  // About 2 of the 5 seconds have run when the button is clicked, so the video counts as skipped.
  seconds(2);
  ASSERT_TRUE(object("TestAdOverlay/Close").getComponent<engine::Button>()->click());
  frames(2);
  EXPECT_EQ(world->find("TestAdOverlay"), nullptr);
  EXPECT_TRUE(logged("-------- Reward Skipped --------"));
  EXPECT_EQ(store->getInt("TotalCash"), 0);

  gm().OnClickFreeCash();
  // This time the full 5 seconds pass before the click, so the same button ends a watched video.
  // The skipped try had set the same IsCash flag, so the total is 200 and not 400.
  seconds(6);
  ASSERT_TRUE(object("TestAdOverlay/Close").getComponent<engine::Button>()->click());
  frames(2);
  EXPECT_EQ(store->getInt("TotalCash"), 200);
}

// ---------------------------------------------------------------- creation

TEST_F(AdsWorld, EachCreationCountsASessionAndDuplicatesGo) {
  load();
  EXPECT_EQ(store->getInt("GameSession"), 1);
  ads::AdController* first = &ad();
  // Loading the gameplay scene again brings a second controller. It raises the stored session
  // count to 2 and then goes, while the first stays registered and the SDK is not initialized
  // again.
  world->loadScene(host->gameplayScene());
  frames(3);
  EXPECT_EQ(store->getInt("GameSession"), 2) << "the duplicate still counts";
  EXPECT_EQ(&ad(), first);
  EXPECT_EQ(world->findObjectsOfType<ads::AdController>().size(), 1u);
  EXPECT_EQ(count("MAX SDK Initialized"), 1);
}

TEST_F(AdsWorld, ABoundStartRunsOnceAndNothingLoadsBeforeIt) {
  // With this field off, the scene start leaves the controller idle until something calls
  // StartAdController.
  load(controllerFields({{"startOnFirstRun", false}}));
  EXPECT_FALSE(ad().isSdkInitialized);
  ad().ShowAd(AdType::INTERSTITIAL);
  ad().ShowAd(AdType::REWARDED);
  EXPECT_TRUE(logged("-------- Interstitial Ad is not ready yet --------"));
  EXPECT_TRUE(logged("-------- No Rewarded Ad Available --------"));
  // A ShowAd that finds nothing ready may ask for a new load. Before the SDK is ready, none of
  // these requests may reach it.
  for (const char* f : {"banner", "interstitial", "rewarded"})
    EXPECT_TRUE(loadTimes(f).empty()) << f << ": loads are refused before the SDK is ready";
  ad().StartAdController();
  // The repeated call must do nothing, which the single SDK line below proves.
  ad().StartAdController();
  frames(2);
  EXPECT_EQ(count("MAX SDK Initialized"), 1);
  EXPECT_TRUE(ad().IsRewardedAdAvailable());
}

TEST_F(AdsWorld, RemovingAdsBuysTheProductAndHidesTheBanner) {
  // The purchase is approved within the call, so the key and the banner are checked at once. Only
  // the analytics event needs a frame.
  services::serviceOf<services::PurchasePlatform>(*world).approve = true;
  load();
  ad().RemoveAds("inapp.removeads");
  EXPECT_EQ(ad().removeAdsStr, "inapp.removeads");
  EXPECT_EQ(store->getInt("ADS_KEY", 1), 0);
  EXPECT_FALSE(ads().bannerShown);
  frames(1);
  auto names = eventNames();
  EXPECT_NE(std::find(names.begin(), names.end(), "OnClickRemoveAd"), names.end());
}

TEST_F(AdsWorld, TheRatePromptHidesTheMRecOnlyWhileRatingIsOpen) {
  load();
  ad().ShowBannerAd(ads::AdController::BannerAdTypes::NATIVE, false);
  ASSERT_TRUE(ads().mrecShown);
  // A stored 0 means that the user has rated, so the prompt leaves the mrec alone. Once the key is
  // back at 1, the prompt hides it.
  store->setInt("RATE_KEY", 0);
  ad().PromptRateMenu(true);
  EXPECT_TRUE(ads().mrecShown) << "the user has rated: nothing happens";
  store->setInt("RATE_KEY", 1);
  ad().PromptRateMenu(false);
  EXPECT_FALSE(ads().mrecShown);
}

TEST_F(AdsWorld, EventListsAddAndRemove) {
  int a = 0, b = 0;
  // The returned id is what remove() needs later. This listener hears only the first raise and the
  // other hears both, hence 1 and 2 with one entry left.
  const int ida = ads::AdController::events(*world).noRewardedVideoMethod.add([&a] { ++a; });
  ads::AdController::events(*world).noRewardedVideoMethod.add([&b] { ++b; });
  load();
  // With no video to offer, ShowAd raises the event inside the call, so no frames are needed
  // before the counts are read.
  ads().rewarded = services::RewardedChoice::None;
  ad().ShowAd(AdType::REWARDED);
  ads::AdController::events(*world).noRewardedVideoMethod.remove(ida);
  ad().ShowAd(AdType::REWARDED);
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 2);
  EXPECT_EQ(ads::AdController::events(*world).noRewardedVideoMethod.size(), 1u);
}

}  // namespace
