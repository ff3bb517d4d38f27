// Requests go to the ad stand-in, which records them and says what the user did with a rewarded
// video.
#include "ads/ad_controller.h"

#include "ads/ad_constants.h"
#include "ads/inapp_review_manager.h"
#include "ads/reward_dispatch.h"
#include "services/ad_platform.h"
#include "services/service_of.h"

namespace ads {

using services::AdPlatform;
using services::RewardedChoice;
using services::serviceOf;

AdController* AdController::Instance(engine::World& world) {
  if (!instance)
    world.log().error("AdController instance is null. Make sure the instance is initialized before accessing it.");
  return instance.get();
}

void AdController::awake() {
  if (!engine::claimInstance(instance, this)) {
    world().destroy(&gameObject());
    return;
  }
  if (dontDestroyOnLoad) world().dontDestroyOnLoad(gameObject());
}

void AdController::start() {
  iapInstance = gameObject().getComponent<InappReviewManager>();
  if (!iapInstance) iapInstance = gameObject().addComponent<InappReviewManager>();
}

void AdController::record(const std::string& request, const std::string& kind) {
  serviceOf<AdPlatform>(world()).requests.push_back({request, kind, world().time().time});
}

void AdController::ShowAd(AdType type) {
  record("ShowAd", adTypeName(type));
  switch (type) {
    case AdType::STATIC:
    case AdType::INTERSTITIAL:
      if (AdConstants::shouldDisplayAds(world().store())) ShowInterstitial();
      break;
    case AdType::REWARDED:
    case AdType::REWARDED_INTERSTITIAL: ShowRewardedAd(); break;
    default: break;
  }
}

void AdController::ShowInterstitial() {
  world().log().info("-------- Showing Interstitial Ad --------");
  ++serviceOf<AdPlatform>(world()).interstitialsShown;
}

bool AdController::IsRewardedAdAvailable() { return serviceOf<AdPlatform>(world()).rewarded != RewardedChoice::None; }

void AdController::ShowRewardedAd() {
  AdPlatform& platform = serviceOf<AdPlatform>(world());
  if (platform.rewarded == RewardedChoice::None) {
    world().log().info("-------- Rewarded Ad is not ready yet --------");
    world().log().info("-------- No Rewarded Ad Available --------");
    return;
  }
  ++platform.rewardedShown;
  if (platform.rewarded == RewardedChoice::Close) return;  // closed early: the flag stays set
  // The outcome always arrives after the request returns, as the SDK's callback would.
  engine::Ref<AdController> self(this);
  world().after(0, [self] {
    if (self) self->RewardGiven();
  }, this);
}

void AdController::RewardGiven() { serveRewardFlags(world()); }

void AdController::ShowBannerAd(BannerAdTypes type, bool IsFirstCall) {
  record("ShowBannerAd", bannerTypeName(type));
  if (!AdConstants::shouldDisplayAds(world().store())) return;
  AdPlatform& platform = serviceOf<AdPlatform>(world());
  if (type == BannerAdTypes::BANNER || type == BannerAdTypes::ADAPTIVE) platform.setBanner("banner", true, world().time().time);
  else if (type == BannerAdTypes::NATIVE) platform.setBanner("mrec", true, world().time().time);
}

void AdController::HideBannerAd(BannerAdTypes type) {
  record("HideBannerAd", bannerTypeName(type));
  AdPlatform& platform = serviceOf<AdPlatform>(world());
  if (type == BannerAdTypes::BANNER || type == BannerAdTypes::ADAPTIVE) platform.setBanner("banner", false, world().time().time);
  else if (type == BannerAdTypes::NATIVE) platform.setBanner("mrec", false, world().time().time);
}

void AdController::reflect(engine::TypeBuilder<AdController>& b) {
  b.field("dontDestroyOnLoad", &AdController::dontDestroyOnLoad)
      .field("iapInstance", &AdController::iapInstance)
      .op("ShowAd", &AdController::ShowAd)
      .op("IsRewardedAdAvailable", &AdController::IsRewardedAdAvailable)
      .op("ShowBannerAd", &AdController::ShowBannerAd)
      .op("HideBannerAd", &AdController::HideBannerAd)
      .op("RewardGiven", &AdController::RewardGiven);
}

}  // namespace ads
