// The purchase component against the store stand-in: what each request logs, when the loading
// overlay appears, and which success action runs for which product.
#include "ads/purchaser.h"

#include <functional>
#include <string>
#include <vector>

#include "ads/ad_constants.h"
#include "platform/store/open_store.h"
#include "services/purchase_requests.h"
#include "tests/support/case_names.h"
#include "tests/support/game_fixture.h"
#include "tests/support/temp_dir.h"

namespace {

using services::PurchaseAnswer;
using services::PurchasePlatform;

const nlohmann::json kShop =
    nlohmann::json::parse(R"({"objects": [{"name": "Purchaser", "components": [{"type": "Purchaser"}]}]})");
constexpr double kInitialised = 0.6;  // the store stand-in answers 0.5 s after the component first runs
constexpr double kAnswered = 2.0;     // the purchase sheet answers itself 1.5 s after it opens

// shop() works as soon as the world exists, so a test can set the store's behaviour before open()
// starts the component. purchaser() dereferences the scene's component and may be called only
// after open().
struct Shop : test::GameFixture {
  PurchasePlatform& shop() { return services::serviceOf<PurchasePlatform>(*world); }
  ads::Purchaser& purchaser() { return ads::Purchaser::Instance(*world).deref(); }
  void open() {
    world->loadSceneFromJson("Shop", kShop);
    frames(2);
  }
  // An object made from a template may carry the (Clone) suffix, so either name counts.
  bool overlayShown() { return world->find("InAppLoadingMenu(Clone)") || world->find("InAppLoadingMenu"); }
  // The start is limited to the log's length, so a position beyond its end gives an empty list and
  // not an invalid range.
  std::vector<std::string> linesAfter(size_t from) {
    auto all = world->log().texts();
    return std::vector<std::string>(all.begin() + static_cast<long>(std::min(from, all.size())), all.end());
  }
};

// overlay also stands for the request having reached the store: the test expects one store request
// where it is true and none where it is false. A null setUp leaves the store as it is.
struct BuyCase {
  const char* name;
  std::function<void(PurchasePlatform&)> setUp;
  bool waitForStore;
  const char* product;
  std::vector<std::string> lines;  // logged from the request on, in order
  bool overlay;
  bool granted;
};

const char* kNotFound =
    "BuyProductID: FAIL. Not purchasing product, either is not found or is not available for purchase";

// Three routes end in the same not-found line: the store lacks the product, the store has it but
// the game did not register it, or it is known but unavailable. The last case waits as long as the
// others and is still not initialised, because the failure is final and not a matter of time.
// Lines are compared exactly and in order.
const BuyCase kBuy[] = {
    {"before the store has initialised",
     nullptr,
     false,
     "inapp.removeads",
     {"BuyProductID FAIL. Not initialized.", "InappInitializedFalse"},
     false,
     false},
    {"a product the store does not know",
     nullptr,
     true,
     "inapp.gems",
     {kNotFound, "InappInitializedTrue"},
     false,
     false},
    {"a product not registered by the game",
     [](PurchasePlatform& p) { p.catalogue.push_back("inapp.gems"); },
     true,
     "inapp.gems",
     {kNotFound, "InappInitializedTrue"},
     false,
     false},
    {"a product not available for purchase",
     [](PurchasePlatform& p) { p.unavailable = {"inapp.removeads"}; },
     true,
     "inapp.removeads",
     {kNotFound, "InappInitializedTrue"},
     false,
     false},
    {"ad removal bought",
     nullptr,
     true,
     "inapp.removeads",
     {"Purchasing product asychronously: 'inapp.removeads'", "InappInitializedTrue"},
     true,
     true},
    {"coins bought",
     nullptr,
     true,
     "inapp.100Coins",
     {"Purchasing product asychronously: 'inapp.100Coins'", "InappInitializedTrue"},
     true,
     true},
    {"payment declined",
     [](PurchasePlatform& p) { p.answer = PurchaseAnswer::Fail; },
     true,
     "inapp.removeads",
     {"Purchasing product asychronously: 'inapp.removeads'", "InappInitializedTrue",
      "OnPurchaseFailed: FAIL. Product: 'inapp.removeads', PurchaseFailureReason: PaymentDeclined"},
     true,
     false},
    {"purchase cancelled",
     [](PurchasePlatform& p) { p.answer = PurchaseAnswer::Cancel; },
     true,
     "inapp.removeads",
     {"Purchasing product asychronously: 'inapp.removeads'", "InappInitializedTrue",
      "OnPurchaseFailed: FAIL. Product: 'inapp.removeads', PurchaseFailureReason: UserCancelled"},
     true,
     false},
    {"the store never initialises",
     [](PurchasePlatform& p) { p.initFailure = "PurchasingUnavailable"; },
     true,
     "inapp.removeads",
     {"BuyProductID FAIL. Not initialized.", "InappInitializedFalse"},
     false,
     false},
};

class Buying : public Shop, public testing::WithParamInterface<BuyCase> {};

// The store is set up before open(), since initialisation begins with the component's first run.
// The request itself may show the overlay but must not grant; the grant comes with the store's
// answer, within the two seconds waited.
TEST_P(Buying, LogsAndGrantsOnlyWhatTheStoreDelivered) {
  const BuyCase& c = GetParam();
  if (c.setUp) c.setUp(shop());
  open();
  if (c.waitForStore) seconds(kInitialised);
  // Taken after initialisation, so that start-up lines stay out of the comparison.
  const size_t from = world->log().lines().size();
  bool granted = false;
  purchaser().BuyProductID(c.product, [&granted] { granted = true; });
  EXPECT_EQ(overlayShown(), c.overlay);
  EXPECT_FALSE(granted) << "a purchase is never answered inside the request";
  seconds(kAnswered);
  EXPECT_EQ(linesAfter(from), c.lines);
  EXPECT_EQ(granted, c.granted);
  EXPECT_EQ(overlayShown(), c.overlay) << "the overlay stays until it is closed";
  EXPECT_EQ(shop().requests.size(), c.overlay ? 1u : 0u);
  // Together with the 2.0 s already waited this makes 4.1 s, just past the overlay's four.
  seconds(2.1);
  EXPECT_FALSE(overlayShown()) << "its animation closes it four seconds after it opened";
}

INSTANTIATE_TEST_SUITE_P(Cases, Buying, testing::ValuesIn(kBuy), test::ByName());

// The component logs the store's state at start, when the answer is still half a second away, so
// the first line says False. Each product must arrive in the controller with the right type: coins
// can be bought repeatedly, the ad removal once.
TEST_F(Shop, StartUpLogsWhetherTheStoreIsReadyAndRegistersBothProducts) {
  open();
  EXPECT_TRUE(logged("InappInitializedFalse"));
  EXPECT_FALSE(ads::Purchaser::IsInitialized(*world));
  EXPECT_EQ(purchaser().InAppIds_Consumable, (std::vector<std::string>{"inapp.100Coins"}));
  EXPECT_EQ(purchaser().InAppIds_NonConsumable, (std::vector<std::string>{"inapp.removeads"}));
  seconds(kInitialised);
  ASSERT_TRUE(ads::Purchaser::IsInitialized(*world));
  // The session holds the controller weakly; the pointer taken here keeps it alive for the checks.
  auto controller = ads::Purchaser::session(*world).m_StoreController.lock();
  ASSERT_EQ(controller->products.size(), 2u);
  EXPECT_EQ(controller->withId("inapp.100Coins")->type, services::ProductType::Consumable);
  EXPECT_EQ(controller->withId("inapp.removeads")->type, services::ProductType::NonConsumable);
}

// The store can report a failure with or without a message, and each has its own log line: without
// one the reason is logged, with one the message form is used and the plain reason line must be
// missing.
TEST_F(Shop, InitialisationFailuresLogTheReasonOrTheMessageForm) {
  shop().initFailure = "AppNotKnown";
  open();
  seconds(kInitialised);
  EXPECT_TRUE(logged("OnInitializeFailed InitializationFailureReason:AppNotKnown"));
  // Starts again with a fresh world, so the failure has to be set once more and the log no longer
  // holds the first half's lines.
  boot();
  shop().initFailure = "AppNotKnown";
  shop().initMessage = "no network";
  open();
  seconds(kInitialised);
  EXPECT_TRUE(logged("initliazed purchased"));
  EXPECT_FALSE(logged("OnInitializeFailed InitializationFailureReason:AppNotKnown"));
}

// The component remembers one product and one action. The second request overwrites both, so when
// the coins arrive they match nothing and are logged as unrecognized, while the ad removal finds
// its action. The store still gets both completed, so neither is left pending.
TEST_F(Shop, OfTwoPurchasesInARowOnlyTheSecondCanBeGranted) {
  open();
  seconds(kInitialised);
  std::vector<std::string> granted;
  purchaser().BuyProductID("inapp.100Coins", [&granted] { granted.push_back("coins"); });
  purchaser().BuyProductID("inapp.removeads", [&granted] { granted.push_back("no ads"); });
  seconds(kAnswered);
  EXPECT_EQ(granted, (std::vector<std::string>{"no ads"}));
  EXPECT_TRUE(logged("ProcessPurchase: FAIL. Unrecognized product: 'inapp.100Coins'"));
  EXPECT_EQ(shop().purchases.size(), 2u) << "both are still completed towards the store";
}

// A null action does not clear the remembered one. Both purchases are for the product still
// remembered, so each delivery runs the first request's action and the count reaches 2.
TEST_F(Shop, ASecondRequestWithoutAnActionKeepsTheEarlierAction) {
  open();
  seconds(kInitialised);
  int granted = 0;
  purchaser().BuyProductID("inapp.removeads", [&granted] { ++granted; });
  purchaser().BuyProductID("inapp.removeads", nullptr);
  seconds(kAnswered);
  EXPECT_EQ(granted, 2) << "both deliveries of the last requested product run the kept action";
}

// A paid ad removal the store keeps for the next launch (the app closed before its answer) is
// granted when it arrives, and a delivery the store repeats (same token) is granted once.
struct RedeliveryCase {
  // twice makes the store repeat the delivery with the same token; line need only be part of a
  // logged line, and exactly one line may contain it.
  const char* name;
  std::vector<std::string> redeliver;
  bool twice;
  bool adsRemoved;
  const char* line;
};

// The ad removal can be granted without a request, since the product alone says what was bought.
// The coins depend on the action passed with a request, so on their own they are only logged. A
// repeat is recognised and logged as granted already.
const RedeliveryCase kRedeliveries[] = {
    {"the ad removal",
     {"inapp.removeads"},
     false,
     true,
     "ProcessPurchase: 'inapp.removeads' delivered without a request; ads removed"},
    {"the ad removal delivered twice", {"inapp.removeads"}, true, true, "was granted already"},
    {"the coins, which grant nothing by themselves",
     {"inapp.100Coins"},
     false,
     false,
     "ProcessPurchase: FAIL. Unrecognized product: 'inapp.100Coins'"},
};

class Redelivery : public Shop, public testing::WithParamInterface<RedeliveryCase> {};

// The waiting deliveries are set before open() because they arrive with initialisation, with no
// purchase request made. Counting the removal lines catches a second grant, which the stored key
// could not show: writing 0 twice leaves the same 0.
TEST_P(Redelivery, GrantsAKnownProductOncePerToken) {
  const RedeliveryCase& c = GetParam();
  shop().redeliver = c.redeliver;
  shop().deliverTwice = c.twice;
  open();
  seconds(kInitialised);
  int removals = 0, told = 0;
  for (const std::string& line : world->log().texts()) {
    removals += line.find("ads removed") != std::string::npos;
    told += line.find(c.line) != std::string::npos;
  }
  // Read with a fallback of 1, ads still on, so the coins case passes only if nothing has written
  // 0.
  EXPECT_EQ(store->getInt("ADS_KEY", 1), c.adsRemoved ? 0 : 1);
  EXPECT_EQ(removals, c.adsRemoved ? 1 : 0) << "granted once per token";
  EXPECT_EQ(told, 1) << c.line;
  ASSERT_EQ(shop().purchases.size(), 1u);
  EXPECT_EQ(shop().purchases[0].result, "redelivered");
  // A repeat is told from a new purchase by its token, so an empty one would be no use here.
  EXPECT_FALSE(shop().purchases[0].token.empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, Redelivery, testing::ValuesIn(kRedeliveries), test::ByName());

// The token rule holds for requested purchases too: the store delivers twice, the action runs
// once. In the test with two requests the purchases were separate, and there the action ran for
// both.
TEST_F(Shop, ARepeatedDeliveryOfAPurchaseRunsItsActionOnce) {
  shop().deliverTwice = true;
  open();
  seconds(kInitialised);
  int granted = 0;
  purchaser().BuyProductID("inapp.removeads", [&granted] { ++granted; });
  seconds(kAnswered);
  EXPECT_EQ(granted, 1);
}

// Tapping Cancel closes the sheet before its own answer is due at 1.5 s. The wait of 2.0 s goes
// beyond that point, so a timer that had survived would have granted the product or added a second
// purchase. The overlay is separate and stays until its own Close button is tapped.
TEST_F(Shop, TheSheetAnswersTheFirstTapOnlyAndTheOverlayClosesOnATap) {
  open();
  seconds(kInitialised);
  bool granted = false;
  purchaser().BuyProductID("inapp.removeads", [&granted] { granted = true; });
  frames(1);
  ASSERT_NE(world->find("PurchaseDialog"), nullptr);
  auto* cancel = object("PurchaseDialog/Panel/Cancel").getComponent<engine::Button>();
  ASSERT_TRUE(cancel->click());
  frames(1);
  EXPECT_EQ(world->find("PurchaseDialog"), nullptr);
  seconds(kAnswered);
  EXPECT_FALSE(granted) << "the sheet's own timer went with it";
  ASSERT_EQ(shop().purchases.size(), 1u);
  EXPECT_EQ(shop().purchases[0].result, "cancel");
  ASSERT_TRUE(overlayShown());
  engine::GameObject* overlay = world->find("InAppLoadingMenu(Clone)");
  if (!overlay) overlay = world->find("InAppLoadingMenu");
  overlay->findChild("Close")->getComponent<engine::Button>()->click();
  frames(1);
  EXPECT_FALSE(overlayShown());
}

// Here the request enters through the platform service and not through the component, which must
// still take it over: it remembers the product, one request is made, and the action passed in runs
// on delivery and writes 0 to ADS_KEY.
TEST_F(Shop, TheGameManagersRemoveAdsBuysThroughTheComponent) {
  open();
  seconds(kInitialised);
  shop().BuyProductID("inapp.removeads", world->time().time, [this] { ads::AdConstants::disableAds(*world); });
  EXPECT_EQ(shop().requests.size(), 1u);
  EXPECT_EQ(purchaser().inAppToBuy, "inapp.removeads");
  seconds(kAnswered);
  EXPECT_EQ(store->getInt("ADS_KEY", 1), 0);
}

// restoreResult is what the store reports back for the restore call, and lines is the complete log
// from that call on.
struct RestoreCase {
  const char* name;
  const char* platform;
  bool waitForStore;
  bool restoreResult;
  std::vector<std::string> lines;
};

// The last two cases differ in what the store answers: with True the restorable product is
// delivered after the continuing line and granted with no request open, with False nothing
// follows.
const RestoreCase kRestore[] = {
    {"before the store has initialised", "IPhonePlayer", false, true, {"RestorePurchases FAIL. Not initialized."}},
    {"on Android", "Android", true, true, {"RestorePurchases FAIL. Not supported on this platform. Current = Android"}},
    {"on Windows",
     "WindowsPlayer",
     true,
     true,
     {"RestorePurchases FAIL. Not supported on this platform. Current = WindowsPlayer"}},
    {"on an iPhone",
     "IPhonePlayer",
     true,
     true,
     {"RestorePurchases started ...",
      "RestorePurchases continuing: True. If no further messages, no purchases available to restore.",
      // a restored ad removal is what was bought: granted
      "ProcessPurchase: 'inapp.removeads' delivered without a request; ads removed"}},
    {"on a Mac that finds nothing",
     "OSXPlayer",
     true,
     false,
     {"RestorePurchases started ...",
      "RestorePurchases continuing: False. If no further messages, no purchases available to restore."}},
};

class Restoring : public Shop, public testing::WithParamInterface<RestoreCase> {};

// The same product is restorable in every case, so a missing delivery comes from the platform, the
// store's state or its answer and not from an empty list. As with buying, the store is configured
// before open().
TEST_P(Restoring, WorksOnlyOnApplePlatformsOnceTheStoreIsReady) {
  const RestoreCase& c = GetParam();
  shop().platformName = c.platform;
  shop().restoreResult = c.restoreResult;
  shop().restorable = {"inapp.removeads"};
  open();
  if (c.waitForStore) seconds(kInitialised);
  const size_t from = world->log().lines().size();
  purchaser().RestorePurchases();
  seconds(kAnswered);
  EXPECT_EQ(linesAfter(from), c.lines);
}

INSTANTIATE_TEST_SUITE_P(Cases, Restoring, testing::ValuesIn(kRestore), test::ByName());

// Uses a host of its own with a settings file on disk. The folder is declared before the host and
// so is destroyed after it, which keeps the file's place valid for as long as the host is using
// it.
TEST(PurchaseKill, AdRemovalIsOnDiskTheMomentItIsGranted) {
  test::TempDir dir;
  const std::string file = dir.path + "/settings.db";
  auto host = std::make_unique<sim::GameHost>(sim::HostOptions{NUMBERRUN_CONTENT_DIR, file, 1, nullptr});
  engine::World& world = host->world();
  world.loadSceneFromJson("Shop", kShop);
  // One second of frames, twice what the store needs to initialise; a request made earlier would
  // be refused.
  for (int i = 0; i < 60; ++i) world.runFrame(1.0 / 60.0);
  // Set after disableAds has returned, so the frame loop stops once the setting has been written.
  // The loop also gives up at five seconds of game time, so a missing answer fails the assertion
  // and does not hang the test.
  bool granted = false;
  ads::Purchaser::Instance(world)->BuyProductID("inapp.removeads", [&] {
    ads::AdConstants::disableAds(world);
    granted = true;
  });
  while (!granted && world.time().time < 5) world.runFrame(1.0 / 60.0);
  ASSERT_TRUE(granted);
  // Read by a second opener while the game still holds the file, as after a kill.
  auto after = platform::openSettingsStore(file, [](const std::string&) {});
  // The fallback is 1, so a key that had not reached the file would fail. The host is still alive
  // here, which rules out a write made only at shutdown.
  EXPECT_EQ(after->getInt("ADS_KEY", 1), 0);
}

}  // namespace
