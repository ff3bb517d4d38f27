// The ad policy settings, the collection pacing and the reward dispatch's order and failures.
#include "ads/ad_constants.h"
#include "ads/garbage_memory_manager.h"
#include "ads/reward_dispatch.h"
#include "economy/spin/spin_prize.h"
#include "engine/memory/heap_stats.h"
#include "game/manager/reward_flags.h"
#include "tests/game/flow_fixture.h"
#include "tests/support/case_names.h"

namespace {

using game::GameManager;

struct PolicyWorld : flowtest::FlowWorld {};

// There is no load() here, so the store is still empty and the first checks read the defaults for
// missing keys. A fresh install has to count as ads allowed, not rated and no sessions.
TEST_F(PolicyWorld, AFreshInstallShowsAdsAndTheMenus) {
  EXPECT_TRUE(ads::AdConstants::shouldDisplayAds(*store));
  EXPECT_TRUE(ads::AdConstants::shouldDisplayRateMenu(*store));
  EXPECT_TRUE(ads::AdConstants::shouldDisplayCPMenu(*store));
  EXPECT_EQ(ads::AdConstants::getGameSession(*store), 0);
  ads::AdConstants::disableAds(*world);  // no controller: the banner step is skipped
  EXPECT_FALSE(ads::AdConstants::shouldDisplayAds(*store));
  ads::AdConstants::EnableAds(*store);
  EXPECT_TRUE(ads::AdConstants::shouldDisplayAds(*store));
}

// A show is due when the session count is a multiple of the setting: 4 with 2 leaves no remainder
// and shows, 3 with 2 leaves 1 and does not.
struct AppOpenCase {
  const char* name;
  int sessions;
  int every;
  bool shows;
};
const AppOpenCase kAppOpen[] = {
    {"FourthSessionEveryTwo", 4, 2, true},      {"ThirdSessionEveryTwo", 3, 2, false},
    {"FirstSessionEveryOne", 1, 1, true},       {"ZeroDivisorNeverDividesByZero", 3, 0, false},
    {"ZeroDivisorAtZeroSessions", 0, 0, false},
};
class FirstAppOpen : public PolicyWorld, public testing::WithParamInterface<AppOpenCase> {};
// A setting of 0 must give false before a remainder is taken, because an integer remainder by zero
// is undefined in C++.
TEST_P(FirstAppOpen, ComesOnEveryMultipleOfTheSessionSetting) {
  store->setInt("GameSession", GetParam().sessions);
  ads::AdConstants::of(*world).firstAppOpenSession = GetParam().every;
  EXPECT_EQ(ads::AdConstants::CanShowFirstAppOpen(*world), GetParam().shows);
}
INSTANTIATE_TEST_SUITE_P(Cases, FirstAppOpen, testing::ValuesIn(kAppOpen), test::ByName());

TEST(Colorize, WrapsInColourAndOptionallyBoldTags) {
  EXPECT_EQ(ads::AdConstants::Colorize("x", "Green", false), "<color=Green>x</color>");
  EXPECT_EQ(ads::AdConstants::Colorize("x", "Green", true), "<color=Green><b>x</b></color>");
}

TEST_F(PolicyWorld, TheFieldsStartAsALaunchHasThem) {
  // These settings live with the world and are not saved in the store, so the new world made by
  // boot() must have the defaults again. They are looked up afresh after it, since a reference
  // from before would belong to the old world.
  ads::AdConstants::of(*world).showBannerAd = false;
  ads::AdConstants::of(*world).adDelay = 9;
  boot();  // the next launch: a new world
  EXPECT_TRUE(ads::AdConstants::of(*world).showBannerAd);
  EXPECT_EQ(ads::AdConstants::of(*world).adDelay, 5);
  EXPECT_EQ(ads::AdConstants::of(*world).AdDelayReward, 2);
  EXPECT_EQ(ads::AdConstants::of(*world).firstAppOpenSession, 2);
  EXPECT_EQ(ads::AdConstants::of(*world).currentState, ads::AdConstants::States::OnGameOver);
}

TEST_F(PolicyWorld, DeviceSwitchesStopBannerAndInterstitialLoads) {
  // Both switches are set before load(), because the first banner is requested while the scene
  // starts.
  ads::AdConstants::of(*world).showBannerAd = false;
  ads::AdConstants::of(*world).showInterstitialAd = false;
  // Without the device profile, which would set the switches again at the controller's start.
  load([](nlohmann::json& doc) {
    auto& components = test::rootObject(doc, flowtest::paths::kAds)["components"];
    for (auto it = components.begin(); it != components.end(); ++it)
      if (it->value("type", std::string()) == "DeviceSettingsManager") {
        // Erasing invalidates the iterator, so the function returns at once instead of going on
        // with the loop.
        components.erase(it);
        return;
      }
    // Stops the test if the component is not there to remove, because the edit would otherwise
    // change nothing without a sign.
    throw std::runtime_error("no DeviceSettingsManager on the ad controller");
  });
  EXPECT_FALSE(ads().bannerShown);
  ads::AdController::instance(*world)->ShowAd(ads::AdController::AdType::INTERSTITIAL);
  EXPECT_EQ(ads().interstitialsShown, 0);
  EXPECT_TRUE(ads::AdController::instance(*world)->IsRewardedAdAvailable()) << "videos ignore the device switches";
}

// ---------------------------------------------------------------- collection pacing

struct HeapCase {
  const char* name;
  // The first two are the state left by earlier frames, and mem is the heap figure that the tested
  // frame sees.
  std::int64_t lastFrame, nextAt, mem;
  // How much each counter grows in that one frame, not its total.
  int full, slices;
  std::int64_t nextAfter;
};
constexpr std::int64_t MiB = 1 << 20;
// Above 128 MiB, even by one byte, a full collection runs and the slice mark stays at 200. A
// figure lower than last frame's moves the mark to 8 MiB above it: 30 gives 38. Reaching the mark
// runs a slice and sets the next one 8 MiB further on: 28 gives 36.
const HeapCase kHeap[] = {
    {"AtTheHighWaterNoFullCollection", 128 * MiB, 200 * MiB, 128 * MiB, 0, 0, 200 * MiB},
    {"OneByteAboveIsAFullCollection", 128 * MiB, 200 * MiB, 128 * MiB + 1, 1, 0, 200 * MiB},
    {"AFreedHeapMovesTheNextSlice", 40 * MiB, 45 * MiB, 30 * MiB, 0, 0, 38 * MiB},
    {"EightMiBAllocatedRunsASlice", 20 * MiB, 28 * MiB, 28 * MiB, 0, 1, 36 * MiB},
    {"BelowTheNextSliceNothing", 20 * MiB, 28 * MiB, 27 * MiB, 0, 0, 28 * MiB},
};
class CollectionPacing : public PolicyWorld, public testing::WithParamInterface<HeapCase> {};
TEST_P(CollectionPacing, FollowsTheHeapFigure) {
  const HeapCase& c = GetParam();
  auto* go = world->createObject("Memory");
  auto* gc = go->addComponent<ads::GarbageMemoryManager>();
  engine::HeapStats& heap = engine::heapStats(*world);
  // The first frame lets the component start and switch automatic collection off. The figure is
  // held at lastFrame meanwhile, and the counters are read only afterwards, so start-up work does
  // not count towards the result.
  heap.bytesOverride = c.lastFrame;
  frames(1);
  EXPECT_FALSE(heap.automatic);
  const int full = heap.fullCollections, slices = heap.incrementalSlices;
  // Overwrites what the start-up frame left behind, so that the next frame decides from exactly
  // the numbers of this case.
  gc->lastFrameMemory = c.lastFrame;
  gc->nextCollectAt = c.nextAt;
  heap.bytesOverride = c.mem;
  frames(1);
  EXPECT_EQ(heap.fullCollections - full, c.full);
  EXPECT_EQ(heap.incrementalSlices - slices, c.slices);
  EXPECT_EQ(gc->nextCollectAt, c.nextAfter);
  EXPECT_EQ(gc->lastFrameMemory, c.mem);
  if (c.slices) {
    // The slice length is set in nanoseconds and reported in milliseconds, hence the division by a
    // million.
    EXPECT_EQ(heap.lastSliceMs, heap.incrementalTimeSliceNs / 1'000'000);
  }
  ads::AdConstants::EnableGC(*world);
  EXPECT_TRUE(heap.automatic);
}
INSTANTIATE_TEST_SUITE_P(Cases, CollectionPacing, testing::ValuesIn(kHeap), test::ByName());

TEST_F(PolicyWorld, TheHeapFigureGrowsWithTheWorld) {
  engine::HeapStats& heap = engine::heapStats(*world);
  // No override is set, so the figure comes from the world itself. Only its growth is checked, as
  // the exact size depends on the scene.
  const auto before = heap.usedBytes(*world);
  load();
  EXPECT_GT(heap.usedBytes(*world), before);
}

// ---------------------------------------------------------------- dispatch

// Every offer's flag from the game's own table, so no offer can be left out here.
TEST(RewardGrants, EveryRewardFlagHasOneGrant) {
  // Each problem comes back as a text of its own and becomes a separate failure; an empty list
  // passes.
  for (const std::string& p : ads::rewardGrantProblems()) ADD_FAILURE() << p;
}

TEST_F(PolicyWorld, ANullReferenceInStepOneSkipsStepsTwoToFourteen) {
  load();
  // The level's reward screen is chosen at start; take away both it and the wheel.
  gm().completePannelReward = {};
  if (economy::SpinPrize::Instance(*world)) world->destroy(economy::SpinPrize::Instance(*world).get());
  // Each table entry holds a pointer to a session member, so this sets all the flags without
  // naming them.
  for (const auto& f : game::kRewardFlags) GameManager::session(*world).*f.field = true;
  std::vector<std::string> granted;
  // The callback is told of a flag only when its step has succeeded. The first step fails here and
  // ends the pass, so the list must stay empty.
  ads::serveRewardFlags(*world, [&granted](const char* flag) { granted.push_back(flag); });
  EXPECT_FALSE(GameManager::session(*world).CompleteReward) << "cleared before its action ran";
  // Entry 0 is the failed step, so the check starts at 1, and the message adds 1 to count steps
  // from one.
  for (size_t i = 1; i < std::size(game::kRewardFlags); ++i)
    EXPECT_TRUE(GameManager::session(*world).*game::kRewardFlags[i].field) << "step " << i + 1;
  EXPECT_TRUE(granted.empty());
  bool logged = false;
  for (auto& l : world->log().texts()) logged |= l.rfind("Null Reference Exception: ", 0) == 0;
  EXPECT_TRUE(logged);
  EXPECT_EQ(store->getInt("TotalCash"), 0);
}

TEST_F(PolicyWorld, TwoPopUpFlagsAreServedInOnePassInTableOrder) {
  load();
  // The income flag is named first, yet the base number must be granted first, because the pass
  // follows the table.
  GameManager::session(*world).IsIncomePopUp = GameManager::session(*world).IsBaseNumPopup = true;
  store->setInt("PlayerNumValue", 7);
  store->setFloat("CurrentIncome", 1.0f);
  std::vector<std::string> granted;
  ads::serveRewardFlags(*world, [&granted](const char* flag) { granted.push_back(flag); });
  EXPECT_EQ(granted, (std::vector<std::string>{"IsBaseNumPopup", "IsIncomePopUp"}));
  // The reward adds to the stored number and does not replace it: 7 + 50 = 57.
  EXPECT_EQ(store->getInt("PlayerNumValue"), 57);
  EXPECT_FLOAT_EQ(store->getFloat("CurrentIncome"), 1.5f);
  EXPECT_FALSE(GameManager::session(*world).IsIncomePopUp || GameManager::session(*world).IsBaseNumPopup);
  EXPECT_FALSE(active(flowtest::paths::kPopUp));
  // Emptied so that it holds only what the second pass grants. Both flags were cleared by the
  // first, so nothing is left to serve.
  granted.clear();
  ads::serveRewardFlags(*world, [&granted](const char* flag) { granted.push_back(flag); });
  EXPECT_TRUE(granted.empty()) << "a second pass grants only what was asked for since";
}

}  // namespace
