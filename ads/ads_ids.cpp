/*
 * Fills the world's one Values record with the ad unit ids and the SDK key from a JSON text asset.
 * load builds a complete new record and swaps it in whole, and loadedValues calls it only while
 * the record is not marked loaded. Accessors that use values directly return empty strings until a
 * load has run.
 */
#include "ads/ads_ids.h"

#include <nlohmann/json.hpp>

#include "engine/world.h"

namespace ads {

namespace {
constexpr const char* kFile = "ads_ids.json";

std::string text(engine::World& world, const nlohmann::json& doc, const char* key) {
  auto it = doc.find(key);
  if (it == doc.end()) return {};
  if (!it->is_string()) {
    world.log().error(std::string(kFile) + ": \"" + key + "\" must be a string");
    return {};
  }
  return it->get<std::string>();
}
}  // namespace

void AdsIds::load(engine::World& world) {
  Values v;
  auto raw = world.assets().readText(kFile);
  // Parsing without exceptions turns malformed text into a value that is not an object, so it
  // shares the missing file's branch.
  nlohmann::json doc = raw ? nlohmann::json::parse(*raw, nullptr, false) : nlohmann::json();
  if (!doc.is_object()) {
    world.log().error(std::string(kFile) + ": missing or not a JSON object; no ad unit is available");
  } else {
    v.sdkKey = text(world, doc, "SDKKey");
    v.interstitial = text(world, doc, "InterstitialAdUnitId");
    v.rewarded = text(world, doc, "RewardedAdUnitId");
    v.banner = text(world, doc, "BannerAdUnitId");
    v.mrec = text(world, doc, "MRECBannerAdUnitId");
    v.appOpen[0] = text(world, doc, "AppOpenAdTier1");
    v.appOpen[1] = text(world, doc, "AppOpenAdTier2");
    v.appOpen[2] = text(world, doc, "AppOpenAdTier3");
  }
  // Set after a failed read too, so loadedValues does not read and log again on each call.
  v.loaded = true;
  values(world) = v;
}

AdsIds::Values& AdsIds::loadedValues(engine::World& world) {
  if (!values(world).loaded) load(world);
  return values(world);
}

AdsIds::Values& AdsIds::values(engine::World& world) { return world.services().obtain<Values>(); }

}  // namespace ads
