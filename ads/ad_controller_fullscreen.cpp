// Interstitials and rewarded videos, from the load to the reward.
#include "ads/ad_constants.h"
#include "ads/ad_controller.h"
#include "ads/ad_error_line.h"
#include "ads/ads_ids.h"
#include "ads/reward_dispatch.h"

namespace ads {

using services::AdError;
using services::AdFormat;
using services::AdRevenue;

namespace {
constexpr double kRewardedLoadGuard = 60;  // a load the SDK never answers stops blocking new ones
}  // namespace

// ---------------------------------------------------------------- interstitial

bool AdController::IsInterstitialReadyToLoad() {
  // The loading flag is part of the test, which keeps interstitial loads to one at a time.
  return !AdsIds::InterstitialAdUnitId(world()).empty() && AdConstants::shouldDisplayAds(world().store()) &&
         AdConstants::of(world()).showInterstitialAd && !isInterstitialAdisbeingLoaded && isSdkInitialized;
}

// The ad switch is read again at show time, so an interstitial that was loaded before ad removal
// is not shown after it.
bool AdController::IsInterstitialAdAvailable() {
  const std::string id = AdsIds::InterstitialAdUnitId(world());
  return !id.empty() && sdk().isReady(AdFormat::Interstitial, id) && AdConstants::shouldDisplayAds(world().store()) &&
         isSdkInitialized;
}

void AdController::subscribeInterstitial() {
  engine::Ref<AdController> self(this);
  auto& cb = sdk().callbacks(AdFormat::Interstitial);
  cb = {};
  cb.loaded = [self] {
    if (!self) return;
    self->info("-------- Interstitial loaded --------");
    self->isInterstitialAdisbeingLoaded = false;
    self->interstitialRetryAttempt = 0;
  };
  cb.loadFailed = [self](const AdError& e) {
    if (!self) return;
    ++self->interstitialRetryAttempt;
    const double delay = retryDelay(self->interstitialRetryAttempt);
    self->info(adErrorLine("Interstitial failed to load", e));
    // Has to be cleared before the timer fires, since LoadInterstitial refuses while the flag is
    // set and the retry would do nothing.
    self->isInterstitialAdisbeingLoaded = false;
    self->invoke("LoadInterstitial", delay);
  };
  // The ad never opened, so this takes back what ShowInterstitial prepared: the resume mark is
  // dropped and the banner returns. IsAdWasShowing is not set here, unlike in the hidden handler.
  // A new load is requested straight away, without the retry delay.
  cb.displayFailed = [self](const AdError& e) {
    if (!self) return;
    AdConstants::of(self->world()).resumeFromAds = false;
    self->info(adErrorLine("Interstitial failed to display", e));
    self->ToggleBannerVisibility(true);
    self->UpdateGameSound(self->previousSoundState);
    self->LoadInterstitial();
  };
  cb.hidden = [self] {
    if (!self) return;
    AdConstants::of(self->world()).resumeFromAds = false;
    AdConstants::of(self->world()).IsAdWasShowing = true;
    self->info("-------- Interstitial dismissed --------");
    self->ResetInterstitialTime();
    self->ToggleBannerVisibility(true);
    self->UpdateGameSound(self->previousSoundState);
    // Loads the next interstitial as soon as this one closes, so that one can be ready for the
    // following request.
    self->LoadInterstitial();
  };
  cb.revenuePaid = [self](const AdRevenue& r) {
    if (!self) return;
    self->info("-------- Interstitial revenue paid --------");
    AdConstants::of(self->world()).IsAdWasShowing = true;
    self->TrackAdRevenue("Interstitial", r);
  };
}

void AdController::unregisterInterstitialEvents() { sdk().callbacks(AdFormat::Interstitial) = {}; }

void AdController::InitializeInterstitialAds() {
  if (!IsInterstitialReadyToLoad()) return;
  info("-------- Initializing interstitial Ad --------");
  ResetInterstitialTime();
  // Handlers go in before the load, so its answer cannot arrive at an empty slot.
  subscribeInterstitial();
  LoadInterstitial();
}

// Start-up, the retry timer, a closed ad and a failed show all load through here, and the
// readiness test sorts out overlaps. If a retry timer fires while another load is running, its
// call simply returns.
void AdController::LoadInterstitial() {
  if (!IsInterstitialReadyToLoad()) return;
  isInterstitialAdisbeingLoaded = true;
  sdk().load(world(), AdFormat::Interstitial, AdsIds::InterstitialAdUnitId(world()));
}

// A request that finds no ad ready is not queued: it starts a load and ends, and the game has to
// ask again later.
void AdController::ShowInterstitial() {
  if (!IsInterstitialAdAvailable()) {
    info("-------- Interstitial Ad is not ready yet --------");
    LoadInterstitial();
    return;
  }
  reportImpression(AdType::INTERSTITIAL);
  ToggleBannerVisibility(false);
  previousSoundState = false;
  UpdateGameSound(false);
  // Raised before the ad opens and lowered by either the displayFailed or the hidden handler, so
  // it covers the whole time the ad is up.
  AdConstants::of(world()).resumeFromAds = true;
  sdk().showFullScreen(world(), AdFormat::Interstitial);
}

// ---------------------------------------------------------------- rewarded

// Ad removal and the device's rewarded switch do not stop videos the user asks for.
bool AdController::IsRewardedAdReadyToLoad() {
  return !AdsIds::RewardedAdUnitId(world()).empty() && !isRewardedAdisbeingLoaded && isSdkInitialized;
}

void AdController::subscribeRewarded() {
  engine::Ref<AdController> self(this);
  auto& cb = sdk().callbacks(AdFormat::Rewarded);
  cb = {};
  cb.loaded = [self] {
    if (!self) return;
    self->info("-------- Rewarded ad loaded --------");
    self->isRewardedAdisbeingLoaded = false;
    // Stops the guard timer of the load that was just answered. Left running, it could hit a later
    // one: if this load began at 0 seconds and the next at 50, the old timer would clear the new
    // load's flag at 60, after only 10 seconds.
    self->cancelInvoke("resetRewardedAdisbeingLoaded");
    self->rewardedRetryAttempt = 0;
  };
  cb.loadFailed = [self](const AdError& e) {
    if (!self) return;
    ++self->rewardedRetryAttempt;
    const double delay = retryDelay(self->rewardedRetryAttempt);
    self->info(adErrorLine("Rewarded ad failed to load", e));
    self->isRewardedAdisbeingLoaded = false;
    self->cancelInvoke("resetRewardedAdisbeingLoaded");
    // The loading flag was cleared above, so this delayed call passes the readiness test unless
    // another load has started by then.
    self->invoke("LoadRewardedAd", delay);
  };
  cb.displayFailed = [self](const AdError& e) {
    if (!self) return;
    AdConstants::of(self->world()).resumeFromAds = false;
    self->info(adErrorLine("Rewarded ad failed to display", e));
    self->ToggleBannerVisibility(true);
    self->UpdateGameSound(self->previousSoundState);
    // Tells the game that no video was shown, through the same event as when none is loaded, so a
    // waiting caller gets an answer in both cases.
    self->NoAdAvailable();
    self->LoadRewardedAd();
  };
  cb.displayed = [self] {
    if (!self) return;
    self->info("-------- Rewarded ad displayed --------");
    AdConstants::of(self->world()).IsAdWasShowing = true;
  };
  cb.clicked = [self] {
    if (self) self->info("-------- Rewarded ad clicked --------");
  };
  // Only notes that the reward was earned. It is paid when the video closes, so this has to arrive
  // before the hidden handler reads the flag.
  cb.rewardReceived = [self] {
    if (!self) return;
    self->info("-------- Rewarded ad received reward --------");
    AdConstants::of(self->world()).sawRewarded = true;
  };
  cb.hidden = [self] {
    if (!self) return;
    AdConstants::of(self->world()).resumeFromAds = false;
    self->info("-------- Rewarded ad dismissed --------");
    self->ResetRewardedTime();
    self->ToggleBannerVisibility(true);
    self->UpdateGameSound(self->previousSoundState);
    AdConstants::of(self->world()).IsAdWasShowing = true;
    // The outcome is settled before the next load is requested, and it rests on sawRewarded alone:
    // set means the reward is given, unset means it was skipped.
    self->DecideForReward();
    self->LoadRewardedAd();
  };
  cb.revenuePaid = [self](const AdRevenue& r) {
    if (!self) return;
    self->info("-------- Rewarded ad revenue paid --------");
    AdConstants::of(self->world()).IsAdWasShowing = true;
    self->TrackAdRevenue("Rewarded", r);
  };
}

void AdController::unregisterRewardedEvents() { sdk().callbacks(AdFormat::Rewarded) = {}; }

void AdController::InitializeRewardedAds() {
  if (!IsRewardedAdReadyToLoad()) return;
  info("-------- Initializing Rewarded Ad --------");
  ResetRewardedTime();
  subscribeRewarded();
  LoadRewardedAd();
}

void AdController::LoadRewardedAd() {
  // Refuses while a load is in progress, so a second request neither reaches the platform nor
  // starts another guard timer.
  if (!IsRewardedAdReadyToLoad()) return;
  isRewardedAdisbeingLoaded = true;
  // If no answer comes within 60 seconds, the guard clears the loading flag. It does not load
  // again itself; it only lets the next call to LoadRewardedAd through.
  invoke("resetRewardedAdisbeingLoaded", kRewardedLoadGuard);
  sdk().load(world(), AdFormat::Rewarded, AdsIds::RewardedAdUnitId(world()));
}

void AdController::ShowRewardedAd() {
  // Cleared before anything else, so a reward earned in an earlier video cannot pay for this one
  // if the player closes it early.
  AdConstants::of(world()).sawRewarded = false;
  if (!IsRewardedAdAvailable()) {
    info("-------- Rewarded Ad is not ready yet --------");
    // The game hears at once that there is no video, and the load that follows is for a later
    // request, not this one.
    NoAdAvailable();
    LoadRewardedAd();
    return;
  }
  reportImpression(AdType::REWARDED);
  ToggleBannerVisibility(false);
  previousSoundState = false;
  UpdateGameSound(false);
  AdConstants::of(world()).resumeFromAds = true;
  sdk().showFullScreen(world(), AdFormat::Rewarded);
}

void AdController::DecideForReward() {
  if (AdConstants::of(world()).sawRewarded)
    GaveReward();
  else
    CancelReward();
}

// The pending flags are served before the event is raised, so subscribers to gaveRewardMethod run
// when the reward has already been handed out.
void AdController::GaveReward() {
  if (shouldResetIntersititialTimeOnReward) ResetInterstitialTime();
  info("-------- Gave Reward --------");
  RewardGiven();
  events(world()).gaveRewardMethod.raise();
}

// The pending flag stays set; the caller's next FalseAllBool clears it.
void AdController::CancelReward() {
  info("-------- Reward Skipped --------");
  events(world()).cancelRewardedAdMethod.raise();
}

void AdController::NoAdAvailable() {
  info("-------- No Rewarded Ad Available --------");
  events(world()).noRewardedVideoMethod.raise();
}

void AdController::RewardGiven() {
  auto& granted = sdk().rewardsGranted;
  // The time is read once, so flags served together are logged with the same moment. The callback
  // only appends to the platform's list of granted rewards, while serveRewardFlags decides which
  // flags are passed to it.
  const double now = world().time().time;
  serveRewardFlags(world(), [&granted, now](const char* flag) { granted.push_back({flag, now}); });
}

}  // namespace ads
