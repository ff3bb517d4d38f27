// The ad controller's first body: requests go to the ad stand-in, which records them and says
// what the user did with a rewarded video.
#include "services/ad_controller.h"

#include "ads/ad_constants.h"
#include "ads/reward_dispatch.h"
#include "services/ad_platform.h"
#include "services/inapp_review_manager.h"
#include "services/service_of.h"

namespace services {

const char* adTypeName(AdController::AdType type) {
  switch (type) {
    case AdController::AdType::STATIC: return "STATIC";
    case AdController::AdType::INTERSTITIAL: return "INTERSTITIAL";
    case AdController::AdType::REWARDED: return "REWARDED";
    case AdController::AdType::REWARDED_INTERSTITIAL: return "REWARDED_INTERSTITIAL";
    case AdController::AdType::NO_AD: return "NO_AD";
    case AdController::AdType::OPEN_AD: return "OPEN_AD";
    case AdController::AdType::OPEN_AD_MAX: return "OPEN_AD_MAX";
    case AdController::AdType::INTERSTITIAL_LIMITED: return "INTERSTITIAL_LIMITED";
  }
  return "UNKNOWN";
}

const char* bannerTypeName(AdController::BannerAdTypes type) {
  switch (type) {
    case AdController::BannerAdTypes::BANNER: return "BANNER";
    case AdController::BannerAdTypes::ADAPTIVE: return "ADAPTIVE";
    case AdController::BannerAdTypes::NATIVE: return "NATIVE";
    case AdController::BannerAdTypes::IDLE_NATIVE: return "IDLE_NATIVE";
    case AdController::BannerAdTypes::C_BANNER: return "C_BANNER";
  }
  return "UNKNOWN";
}

AdController* AdController::Instance(engine::World& world) {
  if (!instance)
    world.log().error("AdController instance is null. Make sure the instance is initialized before accessing it.");
  return instance.get();
}

void AdController::awake() {
  if (instance && instance.get() != this) {
    world().destroy(&gameObject());
    return;
  }
  instance = this;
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
      if (ads::AdConstants::shouldDisplayAds(world().store())) ShowInterstitial();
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

void AdController::RewardGiven() { ads::serveRewardFlags(world()); }

void AdController::ShowBannerAd(BannerAdTypes type, bool IsFirstCall) {
  record("ShowBannerAd", bannerTypeName(type));
  if (!ads::AdConstants::shouldDisplayAds(world().store())) return;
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

}  // namespace services

namespace engine {

namespace {
template <class E, class NameOf>
void loadByName(E& out, const nlohmann::json& j, LoadContext& ctx, int count, NameOf nameOf) {
  if (j.is_string()) {
    for (int i = 0; i < count; ++i)
      if (j.get<std::string>() == nameOf(static_cast<E>(i))) {
        out = static_cast<E>(i);
        return;
      }
    throw FieldError("unknown kind " + j.dump());
  }
  int i = 0;
  Codec<int>::load(i, j, ctx);
  out = static_cast<E>(i);
}
}  // namespace

nlohmann::json Codec<services::AdController::AdType>::save(services::AdController::AdType t) {
  return services::adTypeName(t);
}
void Codec<services::AdController::AdType>::load(services::AdController::AdType& t, const nlohmann::json& j,
                                                 LoadContext& ctx) {
  loadByName(t, j, ctx, 8, services::adTypeName);
}
nlohmann::json Codec<services::AdController::BannerAdTypes>::save(services::AdController::BannerAdTypes t) {
  return services::bannerTypeName(t);
}
void Codec<services::AdController::BannerAdTypes>::load(services::AdController::BannerAdTypes& t,
                                                        const nlohmann::json& j, LoadContext& ctx) {
  loadByName(t, j, ctx, 5, services::bannerTypeName);
}

}  // namespace engine
