/*
 * Simulates ad loading and display on the world's clock. Each format has a slot holding its unit
 * id, whether an ad is loaded and whether a banner is wanted; load() fills it, and showBanner() or
 * showFullScreen() draws on it. Outcomes are scheduled with world.after and reported through that
 * format's callbacks. At most one full-screen ad is open, held in onScreen_, and it ends in
 * finishView(). Scheduled steps capture a plain pointer to the platform, so it must outlive them.
 */
#include "services/ad_platform.h"

#include "engine/world.h"

namespace services {

const char* adFormatName(AdFormat f) {
  switch (f) {
    case AdFormat::Banner:
      return "banner";
    case AdFormat::MRec:
      return "mrec";
    case AdFormat::Interstitial:
      return "interstitial";
    case AdFormat::Rewarded:
      return "rewarded";
  }
  return "unknown";
}

namespace {
// Revenue records use their own spelling, such as INTER, so this stays apart from adFormatName,
// whose names also serve as option keys.
const char* revenueFormat(AdFormat f) {
  switch (f) {
    case AdFormat::Banner:
      return "BANNER";
    case AdFormat::MRec:
      return "MREC";
    case AdFormat::Interstitial:
      return "INTER";
    case AdFormat::Rewarded:
      return "REWARDED";
  }
  return "";
}
bool isFullScreen(AdFormat f) { return f == AdFormat::Interstitial || f == AdFormat::Rewarded; }
}  // namespace

void AdPlatform::setBanner(const std::string& placement, bool shown, double time) {
  bool& state = placement == "mrec" ? mrecShown : bannerShown;
  if (state == shown) return;
  state = shown;
  bannerChanges.push_back({placement, shown, time});
}

void AdPlatform::call(engine::World& world, const char* what, AdFormat f) {
  sdkCalls.push_back({what, adFormatName(f), world.time().time});
}

void AdPlatform::initialize(engine::World& world, std::function<void()> done) {
  sdkCalls.push_back({"initialize", "", world.time().time});
  world.after(0, [this, done] {
    // Set before done runs, so isReady() can already answer true inside done.
    initialized_ = true;
    if (done) done();
  });
}

// Neither loads nor shows anything; a later load() replaces the unit id with its own argument.
void AdPlatform::createBanner(AdFormat f, const std::string& adUnitId, const std::string& position) {
  Slot& s = slots_[static_cast<int>(f)];
  s.created = true;
  s.adUnitId = adUnitId;
  (f == AdFormat::MRec ? mrecPosition : bannerPosition) = position;
}

// The answer arrives after the format's latency; a later load request supersedes an earlier one.
void AdPlatform::load(engine::World& world, AdFormat f, const std::string& adUnitId) {
  call(world, "load", f);
  Slot& s = slots_[static_cast<int>(f)];
  s.adUnitId = adUnitId;
  const unsigned long long ticket = s.loadTicket = nextTicket_++;
  const AdFormatSettings& cfg = settings(f);
  // The draw happens on every load, even when a choice below forces a failure, so those choices
  // don't shift the random sequence for later loads. With fill 0.25, a draw of 0.1 fills and 0.6
  // does not. The result is fixed here, so options changed during the latency affect later
  // requests only.
  bool fills = random_.value() < cfg.fill;
  if (f == AdFormat::Rewarded && rewarded == RewardedChoice::None) fills = false;
  if (f == AdFormat::Interstitial && interstitial == InterstitialChoice::None) fills = false;
  if ((f == AdFormat::Banner || f == AdFormat::MRec) && !bannerFills) fills = false;
  const std::string error = cfg.loadError;
  engine::World* w = &world;
  world.after(cfg.latency, [this, w, f, ticket, fills, error] {
    Slot& slot = slots_[static_cast<int>(f)];
    // If two loads take tickets 5 and 6, the slot holds 6, and the answer for 5 stops here without
    // a callback.
    if (slot.loadTicket != ticket) return;
    AdCallbacks& cb = callbacks(f);
    if (!fills) {
      if (!isFullScreen(f)) {
        slot.loaded = false;
        updateBannerView(*w, f);
      }
      if (cb.loadFailed) cb.loadFailed(AdError{error});
      return;
    }
    slot.loaded = true;
    // Banner formats pay on a successful load, visible or not; full-screen formats pay when
    // displayed.
    if (!isFullScreen(f)) {
      updateBannerView(*w, f);
      pay(*w, f);
    }
    if (cb.loaded) cb.loaded();
  });
}

bool AdPlatform::isReady(AdFormat f, const std::string& adUnitId) const {
  const Slot& s = slots_[static_cast<int>(f)];
  if (!initialized_ || !s.loaded || s.adUnitId != adUnitId) return false;
  if (f == AdFormat::Rewarded && rewarded == RewardedChoice::None) return false;
  if (f == AdFormat::Interstitial && interstitial == InterstitialChoice::None) return false;
  return true;
}

void AdPlatform::showBanner(engine::World& world, AdFormat f) {
  call(world, "show", f);
  slots_[static_cast<int>(f)].wanted = true;
  updateBannerView(world, f);
}

void AdPlatform::hideBanner(engine::World& world, AdFormat f) {
  call(world, "hide", f);
  slots_[static_cast<int>(f)].wanted = false;
  updateBannerView(world, f);
}

void AdPlatform::pay(engine::World& world, AdFormat f) {
  AdRevenue r;
  r.format = revenueFormat(f);
  r.adUnitId = slots_[static_cast<int>(f)].adUnitId;
  r.placement = adFormatName(f);
  r.revenue = settings(f).revenue;
  r.time = world.time().time;
  revenuePaid.push_back(r);
  if (auto& cb = callbacks(f).revenuePaid) cb(r);
}

void AdPlatform::showFullScreen(engine::World& world, AdFormat f) {
  call(world, "show", f);
  Slot& s = slots_[static_cast<int>(f)];
  const bool fails = (f == AdFormat::Rewarded && rewarded == RewardedChoice::Fail) ||
                     (f == AdFormat::Interstitial && interstitial == InterstitialChoice::Fail);
  // A request while another ad is open fails like a missing ad, and the requested format's loaded
  // ad is dropped too, so it must be loaded again.
  if (!s.loaded || onScreen_ || fails) {
    s.loaded = false;
    const std::string error = settings(f).displayError;
    world.after(0, [this, f, error] {
      if (auto& cb = callbacks(f).displayFailed) cb(AdError{error});
    });
    return;
  }
  s.loaded = false;  // an ad is shown once
  if (f == AdFormat::Rewarded)
    ++rewardedShown;
  else
    ++interstitialsShown;
  const unsigned long long ticket = nextTicket_++;
  // Filled in now rather than in the delayed step, so a second request made before the ad displays
  // already finds the screen taken.
  onScreen_ = OnScreen{f, world.time().time, false, ticket};
  engine::World* w = &world;
  world.after(0, [this, w, f, ticket] {
    // The view may have been closed before this step; then neither the displayed callback nor the
    // payment follows.
    if (!onScreen_ || onScreen_->ticket != ticket) return;
    if (auto& cb = callbacks(f).displayed) cb();
    pay(*w, f);
    if (showOverlay) openOverlay(*w, f);
    if (interactive) return;  // the user closes it
    const bool watched = f != AdFormat::Rewarded || rewarded == RewardedChoice::Watch;
    // With videoSeconds 30, the Close choice ends the view after 15 seconds with watched false, so
    // hidden arrives without a reward.
    const double length = watched ? videoSeconds : videoSeconds / 2;
    if (length <= 0) {
      finishView(*w, watched);
      return;
    }
    w->after(length, [this, w, ticket, watched] {
      if (onScreen_ && onScreen_->ticket == ticket) finishView(*w, watched);
    });
  });
}

void AdPlatform::closeFullScreen(engine::World& world) {
  if (!onScreen_) return;
  // With videoSeconds 30, closing after 12 seconds earns nothing unless rewardEarned is set; with
  // 0 the reward is earned at once.
  const bool earned = onScreen_->rewardEarned || world.time().time - onScreen_->shownAt >= videoSeconds;
  finishView(world, earned);
}

void AdPlatform::finishView(engine::World& world, bool rewardEarned) {
  if (!onScreen_) return;
  const AdFormat f = onScreen_->format;
  // Cleared before the callbacks run, so a hidden callback can show the next ad without being
  // refused. The reward is reported before hidden.
  onScreen_.reset();
  if (overlay_) world.destroy(overlay_.get());
  overlay_.reset();
  AdCallbacks& cb = callbacks(f);
  if (f == AdFormat::Rewarded && rewardEarned) ++rewardedWatched;
  if (f == AdFormat::Rewarded && rewardEarned && cb.rewardReceived) cb.rewardReceived();
  if (cb.hidden) cb.hidden();
}

}  // namespace services
