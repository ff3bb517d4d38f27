/*
 * Finds whoever answers a world's ad requests and converts the two ad kind enums to and from JSON.
 * The answerer is looked up through a function stored in the world's services on each call, so a
 * replaced controller is picked up without further work. Kinds are saved by name, and loading
 * compares against the same name functions, so the two directions stay matched.
 */
#include "services/ad_requests.h"

#include <string>

#include "engine/world.h"

namespace services {

AdRequests* adRequests(engine::World& world) {
  const AdRequestsSource* source = world.services().find<AdRequestsSource>();
  // Null covers three cases: no source in the services, a source without a function, and a
  // function that returns null.
  return source && source->current ? source->current() : nullptr;
}

// Logging does not stop the caller, which must still check for null.
AdRequests* requireAdRequests(engine::World& world) {
  AdRequests* found = adRequests(world);
  if (!found)
    world.log().error("AdController instance is null. Make sure the instance is initialized before accessing it.");
  return found;
}

const char* adTypeName(AdType type) {
  switch (type) {
    case AdType::STATIC:
      return "STATIC";
    case AdType::INTERSTITIAL:
      return "INTERSTITIAL";
    case AdType::REWARDED:
      return "REWARDED";
    case AdType::REWARDED_INTERSTITIAL:
      return "REWARDED_INTERSTITIAL";
    case AdType::NO_AD:
      return "NO_AD";
    case AdType::OPEN_AD:
      return "OPEN_AD";
    case AdType::OPEN_AD_MAX:
      return "OPEN_AD_MAX";
    case AdType::INTERSTITIAL_LIMITED:
      return "INTERSTITIAL_LIMITED";
  }
  return "UNKNOWN";
}

const char* bannerTypeName(BannerAdTypes type) {
  switch (type) {
    case BannerAdTypes::BANNER:
      return "BANNER";
    case BannerAdTypes::ADAPTIVE:
      return "ADAPTIVE";
    case BannerAdTypes::NATIVE:
      return "NATIVE";
    case BannerAdTypes::IDLE_NATIVE:
      return "IDLE_NATIVE";
    case BannerAdTypes::C_BANNER:
      return "C_BANNER";
  }
  return "UNKNOWN";
}

}  // namespace services

namespace engine {

namespace {
// Tries the values 0 to count - 1, so the enum must be numbered without gaps from 0. "REWARDED"
// matches at i = 2; an unmatched name throws and leaves out unchanged.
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

nlohmann::json Codec<services::AdType>::save(services::AdType t) { return services::adTypeName(t); }
void Codec<services::AdType>::load(services::AdType& t, const nlohmann::json& j, LoadContext& ctx) {
  // The count covers values 0 to 7; a kind added at the end must raise it, or its name won't load.
  loadByName(t, j, ctx, 8, services::adTypeName);
}
nlohmann::json Codec<services::BannerAdTypes>::save(services::BannerAdTypes t) { return services::bannerTypeName(t); }
void Codec<services::BannerAdTypes>::load(services::BannerAdTypes& t, const nlohmann::json& j, LoadContext& ctx) {
  loadByName(t, j, ctx, 5, services::bannerTypeName);
}

}  // namespace engine
