#include "app/sim/device_reports.h"

#include "ads/ad_constants.h"
#include "ads/device_profile_outcome.h"
#include "platform/assets/file_assets.h"
#include "platform/device/device_presets.h"
#include "services/remote_config.h"
#include "services/remote_config_stand_in.h"

namespace sim {

namespace {

using nlohmann::json;

std::string remoteConfigOption(engine::World& w, const json& v) {
  if (v.is_null()) {
    services::removeRemoteConfigStandIn(w);
    return {};
  }
  std::string problem;
  auto values = services::readRemoteConfigValue(v, "remoteConfig", problem);
  if (!values) return problem;
  services::installRemoteConfigStandIn(w, *values);
  return {};
}

json policyJson(const ads::AdConstants& p) {
  return {{"isLowEndDevice", p.isLowEndDevice},
          {"limitAds", p.limitAds},
          {"showBannerAd", p.showBannerAd},
          {"showAdaptiveBannerAd", p.showAdaptiveBannerAd},
          {"showNativeBannerAd", p.showNativeBannerAd},
          {"showStaticAd", p.showStaticAd},
          {"showInterstitialAd", p.showInterstitialAd},
          {"showRewardedAd", p.showRewardedAd},
          {"showRewardedInterstitialAd", p.showRewardedInterstitialAd},
          {"showApplovinAppOpen", p.showApplovinAppOpen},
          {"showAdmobAppOpen", p.showAdmobAppOpen},
          {"adDelay", p.adDelay}};
}

// Reads everything from the world at the moment of the report, so the policy shown is the one in
// force then, beside the outcome of the device profile.
void reportDevice(engine::World& w, json& out) {
  const ads::DeviceProfileOutcome& o = ads::DeviceProfileOutcome::of(w);
  json remote = json::array();
  for (auto& d : services::remoteConfig(w).deliveries())
    remote.push_back({{"key", d.key}, {"time", d.time}, {"handlers", d.handlers}});
  out["device"] = {{"facts", platform::deviceFactsJson(w.device().facts())},
                   {"ran", o.ran},
                   {"applied", o.applied},
                   {"source", o.source},
                   {"matched", o.matched},
                   {"reactions", o.reactions},
                   {"allDevices", o.allDevicesApplied},
                   {"policy", policyJson(ads::AdConstants::of(w))},
                   {"summary", o.summary},
                   {"problems", o.problems},
                   {"remoteConfig", remote}};
}

}  // namespace

void addDeviceReports(SimExtensions& ext) {
  ext.platformOptions["remoteConfig"] = remoteConfigOption;
  ext.reporters.push_back(reportDevice);
  // The hook holds ext by reference, so ext must stay alive at the same address for as long as the
  // hook can be called.
  ext.device = [&ext](engine::World& w, const json& block) { return applyDeviceBlock(ext, w, block); };
}

std::string applyDeviceBlock(SimExtensions& ext, engine::World& world, const json& block) {
  // The pointer form of the cast gives null when the world runs on another kind of device, which
  // turns into a message and changes nothing.
  auto* device = dynamic_cast<engine::FakeDevice*>(&world.device());
  if (!device) return "the device cannot be chosen in this run";
  if (std::string why = platform::applyDeviceBlock(device->value, block); !why.empty()) return why;
  // The tablet preset is a tablet to the ad stand-in too (the banner's tablet layout).
  const bool tablet = block == "tablet" || (block.is_object() && block.value("preset", json()) == "tablet");
  // The count comes first because looking up a missing key with [] would add an empty entry.
  if (tablet && ext.platformOptions.count("tablet")) return ext.platformOptions["tablet"](world, true);
  return {};
}

std::string applyDeviceFlag(SimExtensions& ext, engine::World& world, const std::string& arg) {
  auto* device = dynamic_cast<engine::FakeDevice*>(&world.device());
  if (!device) return "--device: the device cannot be chosen in this run";
  const size_t eq = arg.find('=');
  if (eq == std::string::npos) {
    std::string why = applyDeviceBlock(ext, world, arg);
    return why.empty() ? why : "--device " + arg + ": " + why;
  }
  std::string why = platform::applyDeviceArgument(device->value, arg);
  return why.empty() ? why : "--device " + arg + ": " + why;
}

namespace {
// Reads the values, installs the fetcher and fetches once, as the configuration plugin does when
// the launch starts; the problem that stopped it otherwise.
std::string installRemoteConfigText(engine::World& world, const std::string& text, const std::string& document) {
  std::string problem;
  auto values = services::readRemoteConfig(text, document, problem);
  if (!values) return problem;
  // Installed before the fetch, so that the first fetch already has these values to answer with.
  services::installRemoteConfigStandIn(world, *values);
  services::remoteConfig(world).fetch();
  return {};
}
}  // namespace

void installContentRemoteConfig(engine::World& world, const std::function<void(const std::string&)>& report) {
  auto text = world.assets().readText("remote_config.json");
  if (!text) return;  // no file: no network
  if (std::string problem = installRemoteConfigText(world, *text, "content/remote_config.json"); !problem.empty())
    report(problem + "; remote configuration is not fetched");
}

std::string installRemoteConfigFile(engine::World& world, const std::string& file) {
  auto text = platform::readFile(file);
  if (!text) return "--remote-config " + file + ": cannot read the file";
  std::string problem = installRemoteConfigText(world, *text, file);
  return problem.empty() ? problem : "--remote-config " + problem;
}

}  // namespace sim
