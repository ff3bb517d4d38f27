// The bottom banner and the MREC.
#include "ads/ad_constants.h"
#include "ads/ad_controller.h"
#include "ads/ad_error_line.h"
#include "ads/ads_ids.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"

namespace ads {

using services::AdError;
using services::AdFormat;
using services::AdRevenue;

namespace {
constexpr int kBannerWidth = 320;
}  // namespace

// Gates the whole banner set-up: if the unit id, the saved ad switch, the device's banner flag or
// the started SDK is missing, InitializeBannerAds neither subscribes nor creates a banner.
bool AdController::IsBannerAdReadyToLoad() {
  return !AdsIds::BannerAdUnitId(world()).empty() && AdConstants::shouldDisplayAds(world().store()) &&
         AdConstants::of(world()).showBannerAd && isSdkInitialized;
}

// Both buttons are optional scene references, so each is tested separately and a scene may supply
// just one.
void AdController::setCornerAndBackdrop(bool active) {
  if (Banner_BG) Banner_BG->gameObject().setActive(active);
  if (myCornerButton) myCornerButton->gameObject().setActive(active);
}

// Emptying the slot first drops any handlers from an earlier subscription, including kinds not set
// again below. Each handler holds a Ref and returns early if the controller has gone by the time
// the platform answers.
void AdController::subscribeBanner() {
  engine::Ref<AdController> self(this);
  auto& cb = sdk().callbacks(AdFormat::Banner);
  cb = {};
  cb.loaded = [self] {
    if (!self) return;
    self->reportImpression(self->isAdaptiveBanner ? BannerAdTypes::ADAPTIVE : BannerAdTypes::BANNER);
    self->info("-------- Banner ad loaded --------");
    self->isBannerAdisbeingLoaded = false;
    self->isBannerAdShowing = true;
    // A success ends the run of failures, so the next failure waits 2 seconds again instead of
    // carrying on from the old count.
    self->bannerRetryAttempt = 0;
    // Going through showBannerAd reads the ad-removal switch again, because the player may have
    // removed ads while the load was under way.
    if (self->showBannerOnIntialization) self->showBannerAd(BannerAdTypes::BANNER);
    self->showBannerOnIntialization = false;
    self->setCornerAndBackdrop(true);
    self->GetScreenSize();
  };
  cb.loadFailed = [self](const AdError& e) {
    if (!self) return;
    self->info(adErrorLine("Banner ad failed to load", e));
    self->isBannerAdisbeingLoaded = false;
    self->isBannerAdShowing = false;
    ++self->bannerRetryAttempt;
    self->invoke("LoadBanner", retryDelay(self->bannerRetryAttempt));
    self->showBannerOnIntialization = false;
    self->setCornerAndBackdrop(false);
  };
  cb.clicked = [self] {
    if (self) self->info("-------- Banner ad clicked --------");
  };
  cb.revenuePaid = [self](const AdRevenue& r) {
    if (!self) return;
    self->info("-------- Banner ad revenue paid --------");
    self->TrackAdRevenue("Banner", r);
  };
}

void AdController::unregisterBannerEvents() { sdk().callbacks(AdFormat::Banner) = {}; }

void AdController::InitializeBannerAds() {
  if (!IsBannerAdReadyToLoad()) return;
  info("-------- Initializing Banner ad --------");
  // Subscribing comes before the banner is created and loaded, so the first answer already finds
  // its handlers.
  subscribeBanner();
  // A smart banner takes the device's full screen width, any other the fixed 320. The width is set
  // before the banner is created.
  sdk().setBannerWidth(isSmartBanner ? world().device().facts().screenWidth : kBannerWidth);
  isBannerAdShowing = false;
  sdk().createBanner(AdFormat::Banner, AdsIds::BannerAdUnitId(world()), bannerPosition);
  if (isAdaptiveBanner) sdk().setBannerExtraParameter("adaptive_banner", "true");
  if (shouldHaveBannerBg) sdk().setBannerBackgroundColor({0, 0, 0, 1});
  if (showBannerOnIntialization) LoadBanner();
}

void AdController::LoadBanner() {
  info("-------- Loading Banner ad --------");
  isBannerAdisbeingLoaded = true;
  sdk().load(world(), AdFormat::Banner, AdsIds::BannerAdUnitId(world()));
}

void AdController::ShowBanner() {
  info("-------- Showing Banner ad --------");
  isBannerAdisbeingLoaded = true;
  sdk().showBanner(world(), AdFormat::Banner);
}

// Clearing isBannerAdShowing makes this hide last: when a full-screen ad closes,
// ToggleBannerVisibility(true) finds the flag down and leaves the banner hidden.
void AdController::HideBanner() {
  isBannerAdShowing = false;
  info("-------- Hiding Banner ad --------");
  sdk().hideBanner(world(), AdFormat::Banner);
  setCornerAndBackdrop(false);
}

// A temporary hide for the time a full-screen ad is up. isBannerAdShowing is deliberately not
// changed, because the later call with true relies on it to know that there is a banner to bring
// back.
void AdController::ToggleBannerVisibility(bool show) {
  if (!isBannerAdShowing) return;
  if (show)
    sdk().showBanner(world(), AdFormat::Banner);
  else
    sdk().hideBanner(world(), AdFormat::Banner);
}

// Tablets get a larger backdrop and a moved corner button, each time a banner loads.
void AdController::GetScreenSize() {
  // BannerPos and ButtonPos serve as templates placed in the scene: the backdrop takes the size of
  // one and the corner button the position of the other. A missing reference skips only its own
  // adjustment.
  if (!sdk().isTablet()) return;
  info("IsTabletHereTrue");
  if (Banner_BG && BannerPos)
    if (auto* bg = Banner_BG->gameObject().getComponent<engine::RectTransform>()) bg->sizeDelta = BannerPos->sizeDelta;
  if (myCornerButton && ButtonPos)
    if (auto* corner = myCornerButton->gameObject().getComponent<engine::RectTransform>())
      corner->anchoredPosition = ButtonPos->anchoredPosition;
}

bool AdController::IsMRecBannerAdReadToLoad() {
  return !AdsIds::MRECBannerAdUnitId(world()).empty() && AdConstants::shouldDisplayAds(world().store()) &&
         AdConstants::of(world()).showNativeBannerAd && isSdkInitialized;
}

// Follows the same pattern as subscribeBanner, but a loaded MREC neither shows itself from here
// nor touches the corner button and backdrop.
void AdController::subscribeMRec() {
  engine::Ref<AdController> self(this);
  auto& cb = sdk().callbacks(AdFormat::MRec);
  cb = {};
  cb.loaded = [self] {
    if (!self) return;
    self->reportImpression(BannerAdTypes::NATIVE);
    self->info("-------- MRec ad loaded --------");
    self->isMRECBannerAdisbeingLoaded = false;
    self->isMRECBannerAdShowing = true;
    self->mRecRetryAttempt = 0;
  };
  cb.loadFailed = [self](const AdError& e) {
    if (!self) return;
    self->info(adErrorLine("MRec ad failed to load", e));
    self->isMRECBannerAdShowing = self->isMRECBannerAdisbeingLoaded = false;
    ++self->mRecRetryAttempt;  // no reload: the next ShowMRec asks again
  };
  cb.clicked = [self] {
    if (self) self->info("-------- MRec ad clicked --------");
  };
  cb.revenuePaid = [self](const AdRevenue& r) {
    if (!self) return;
    self->info("-------- MRec ad revenue paid --------");
    self->TrackAdRevenue("MRec", r);
  };
}

void AdController::unregisterMRecEvents() { sdk().callbacks(AdFormat::MRec) = {}; }

// Creates the MREC without loading anything; the first load comes from ShowMRec or LoadMRec.
void AdController::InitializeMRecAds() {
  if (AdsIds::MRECBannerAdUnitId(world()).empty()) return;
  info("-------- Initializing MRec Banner Ad  --------");
  subscribeMRec();
  isMRECBannerAdShowing = false;
  sdk().createBanner(AdFormat::MRec, AdsIds::MRECBannerAdUnitId(world()), NativeBannerPos);
}

void AdController::LoadMRec() {
  if (AdsIds::MRECBannerAdUnitId(world()).empty()) return;
  isMRECBannerAdShowing = false;
  // The flags are set before the load call, so an answer that arrives during the call is not
  // overwritten afterwards.
  isMRECBannerAdisbeingLoaded = true;
  sdk().load(world(), AdFormat::MRec, AdsIds::MRECBannerAdUnitId(world()));
  sdk().showBanner(world(), AdFormat::MRec);
}

// Asks for a new ad on each call rather than reusing the last one. isMRECBannerAdShowing stays
// false until the loaded handler runs, so ToggleMRecVisibility does nothing in the meantime.
void AdController::ShowMRec() {
  if (AdsIds::MRECBannerAdUnitId(world()).empty()) return;
  isMRECBannerAdShowing = false;
  isMRECBannerAdisbeingLoaded = true;
  world().log().warning("$$Tag: Showing MRec ");
  sdk().load(world(), AdFormat::MRec, AdsIds::MRECBannerAdUnitId(world()));
  sdk().showBanner(world(), AdFormat::MRec);
}

void AdController::HideMRec() {
  isMRECBannerAdShowing = false;
  sdk().hideBanner(world(), AdFormat::MRec);
}

// Leaves the flag alone, so a hide through this method can be undone by a later show. After
// HideMRec the flag is down and both directions do nothing.
void AdController::ToggleMRecVisibility(bool show) {
  if (!isMRECBannerAdShowing) return;
  if (show)
    sdk().showBanner(world(), AdFormat::MRec);
  else
    sdk().hideBanner(world(), AdFormat::MRec);
}

}  // namespace ads
