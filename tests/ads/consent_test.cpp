// The start-up scene's consent step: every answer of the second ads service and its consent
// service ends in the next scene; the form shows until it has been completed once.
#include <functional>
#include <string>

#include "ads/consent_constants.h"
#include "services/analytics_consent.h"
#include "services/mobile_ads_platform.h"
#include "tests/support/case_names.h"
#include "tests/support/game_fixture.h"

namespace {

using services::MobileAdsPlatform;

struct Consent : test::GameFixture {
  MobileAdsPlatform& sdk() { return services::serviceOf<MobileAdsPlatform>(*world); }
  // The start-up scene as it ships, opened from its place in the build order.
  void startUp() {
    // ASSERT inside a helper leaves the helper, not the test, so the checks after startUp still
    // run when the scene fails to load.
    ASSERT_TRUE(world->loadSceneNow("Startup"));
    // Half a second is enough for a form to complete itself at its default duration; the tap test
    // raises formSeconds to prevent that.
    seconds(0.5);
  }
  // Searches the history of scene loads, so it holds even if another scene has followed.
  bool reachedLoader() {
    for (auto& l : world->sceneLoads())
      if (l.name == "Loader") return true;
    return false;
  }
  bool loggedError(const std::string& text) {
    for (auto& l : world->log().lines())
      if (l.level == engine::LogLevel::Error && l.text == text) return true;
    return false;
  }
};

struct FlowCase {
  const char* name;
  // Sets up the service before the scene starts; null keeps its default answers, which lead to a
  // completed form.
  std::function<void(MobileAdsPlatform&)> answer;
  int completedBefore;    // "GoogleAppTracking" at launch
  const char* errorLine;  // logged as an error, or null
  int formsShown;
  int completedAfter;
};

// Errors before the form leave formsShown at 0. The last row counts 1 shown but 0 completed,
// because a form that fails on screen does not set the key.
const FlowCase kFlow[] = {
    {"the form is completed", nullptr, 0, nullptr, 1, 1},
    {"the form was completed on an earlier launch", nullptr, 1, nullptr, 0, 1},
    {"the service does not start", [](MobileAdsPlatform& s) { s.initAnswersWithStatus = false; }, 0,
     "Google Mobile Ads initialization failed.", 0, 0},
    {"the consent update fails", [](MobileAdsPlatform& s) { s.updateError = "Network error"; }, 0,
     "Failed to update consent information with error: Network error", 0, 0},
    {"the form does not load", [](MobileAdsPlatform& s) { s.loadError = "Form unavailable"; }, 0,
     "Failed to load consent form with error: Form unavailable", 0, 0},
    {"the form does not load and says nothing", [](MobileAdsPlatform& s) { s.loadError = ""; }, 0,
     "Failed to load consent form with error: unknown error", 0, 0},
    {"the form fails while shown", [](MobileAdsPlatform& s) { s.dismissError = "Activity gone"; }, 0,
     "Failed to show consent form with error: Activity gone", 1, 0},
};

class ConsentFlow : public Consent, public testing::WithParamInterface<FlowCase> {};

TEST_P(ConsentFlow, AlwaysReachesTheNextScene) {
  const FlowCase& c = GetParam();
  if (c.answer) c.answer(sdk());
  store->setInt("GoogleAppTracking", c.completedBefore);
  startUp();
  EXPECT_TRUE(reachedLoader());
  EXPECT_TRUE(ads().userConsent) << "the ad-mediation service hears the consent on every way out";
  EXPECT_FALSE(ads().doNotSell);
  if (c.errorLine) {
    EXPECT_TRUE(loggedError(c.errorLine)) << c.errorLine;
  }
  EXPECT_EQ(sdk().formsShown, c.formsShown);
  EXPECT_EQ(store->getInt("GoogleAppTracking"), c.completedAfter);
  // && binds tighter than ?:, so a grant is expected when a form was both shown and completed in
  // this launch. The row completed earlier gives 0 && 1, no grant; the failing form gives 1 && 0,
  // again none.
  EXPECT_EQ(services::serviceOf<services::AnalyticsConsent>(*world).grants, c.formsShown && c.completedAfter ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, ConsentFlow, testing::ValuesIn(kFlow), test::ByName());

TEST_F(Consent, TheFormShowsUntilItHasBeenCompletedOnce) {
  // A form that failed leaves the key at 0, so the next launch asks again; once completed, never.
  std::vector<int> shown;
  for (bool fails : {true, false, false}) {
    const int completed = store->getInt("GoogleAppTracking");
    // boot stands for a new launch with a fresh store and services, so the key is read before it
    // and written back after. The form count restarts too: {1, 1, 0} is per launch, not a running
    // total.
    boot();
    store->setInt("GoogleAppTracking", completed);
    if (fails) sdk().dismissError = "Activity gone";
    startUp();
    shown.push_back(sdk().formsShown);
  }
  EXPECT_EQ(shown, (std::vector<int>{1, 1, 0}));
}

TEST_F(Consent, TheFormIsADialogOnScreenThatATapCompletes) {
  // Long enough that the form cannot finish on its own within these few frames, so the key turning
  // 1 is the tap's doing.
  sdk().formSeconds = 30;
  ASSERT_TRUE(world->loadSceneNow("Startup"));
  frames(5);
  ASSERT_NE(world->find("ConsentForm"), nullptr);
  EXPECT_FALSE(reachedLoader()) << "the step waits for the form";
  ASSERT_TRUE(object("ConsentForm/Panel/Consent").getComponent<engine::Button>()->click());
  frames(2);
  EXPECT_EQ(world->find("ConsentForm"), nullptr);
  EXPECT_TRUE(reachedLoader());
  EXPECT_EQ(store->getInt("GoogleAppTracking"), 1);
}

TEST_F(Consent, TheLogTellsEachAdapterAndTheStepsInOrder) {
  sdk().adapters = {{"GADMobileAds", "Ready"}, {"MediationX", "NotReady"}};
  startUp();
  auto lines = world->log().texts();
  std::vector<std::string> expected = {
      "Google Mobile Ads Initializing.", "Adapter GADMobileAds is Ready",
      "Adapter MediationX is NotReady",  "Google Mobile Ads initialization complete.",
      "Updating consent information.",   "Consent information updated to Required. You may load the consent form.",
      "Loading consent form.",           "Consent form is loaded and is ready to show."};
  // at moves on when the awaited line appears, so other lines may stand between but the order must
  // hold. On failure it is the index of the first line not found; the message checks the bound
  // before reading expected[at].
  size_t at = 0;
  for (auto& l : lines)
    if (at < expected.size() && l == expected[at]) ++at;
  EXPECT_EQ(at, expected.size()) << "missing or out of order: " << (at < expected.size() ? expected[at] : "");
}

TEST(ConsentConstants, TheKeyIsOneOnlyWhenSetTrue) {
  engine::MemoryStore store;
  // A key that was never stored counts as not shown.
  EXPECT_FALSE(ads::GoogleAppTrackingConstants::hasShownGpAppTrackiing(store));
  ads::GoogleAppTrackingConstants::setAppTracking(store, true);
  EXPECT_TRUE(ads::GoogleAppTrackingConstants::hasShownGpAppTrackiing(store));
  ads::GoogleAppTrackingConstants::setAppTracking(store, false);
  EXPECT_EQ(store.getInt("GoogleAppTracking"), 0);
}

}  // namespace
