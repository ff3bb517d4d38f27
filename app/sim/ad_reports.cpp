/*
 * Connects the ad service to scenarios: settings flow in from platform.json and platform
 * arguments, and records of rewards, revenue and calls flow out as JSON. addAdReports fills the
 * option table that applyPlatformArgument searches, so it has to run first for the ad options to
 * be found.
 */
#include "app/sim/ad_reports.h"

#include "app/sim/store_service_options.h"
#include "services/ad_platform.h"
#include "services/service_of.h"

namespace sim {

namespace {

using nlohmann::json;

// Reads the service's lists without clearing them; an empty list gives an empty array, not a
// missing key.
void reportAds(engine::World& w, json& out) {
  auto& ads = services::serviceOf<services::AdPlatform>(w);
  json rewards = json::array();
  for (auto& r : ads.rewardsGranted) rewards.push_back({{"flag", r.flag}, {"time", r.time}});
  out["rewardsGranted"] = rewards;
  json revenue = json::array();
  for (auto& r : ads.revenuePaid)
    revenue.push_back({{"format", r.format},
                       {"adUnitId", r.adUnitId},
                       {"network", r.network},
                       {"revenue", r.revenue},
                       {"currency", r.currency},
                       {"time", r.time}});
  out["adRevenue"] = revenue;
  json calls = json::array();
  for (auto& c : ads.sdkCalls) calls.push_back({{"call", c.call}, {"format", c.format}, {"time", c.time}});
  out["adSdk"] = calls;
}

}  // namespace

void applyContentAdSettings(engine::World& world, const std::string& block) {
  auto text = world.assets().readText("platform.json");
  if (!text) return;
  // With exceptions off, bad JSON comes back as a discarded value, which is not an object and so
  // takes the first error below.
  json doc = json::parse(*text, nullptr, false);
  auto& ads = services::serviceOf<services::AdPlatform>(world);
  std::string err = !doc.is_object()      ? "not a JSON object"
                    : doc.contains(block) ? ads.setOptions(doc[block])
                                          : std::string();
  if (!err.empty()) world.log().error("platform.json: " + block + ": " + err + "; the rest keeps its values");
}

void addAdReports(SimExtensions& ext, engine::World& world, std::uint64_t seed) {
  services::serviceOf<services::AdPlatform>(world).reseed(seed);
  applyContentAdSettings(world, "ads");
  for (const std::string& k : services::AdPlatform::optionNames()) {
    // The name is captured by value because the handler outlives the loop variable.
    ext.platformOptions[k] = [k](engine::World& w, const json& v) {
      return services::serviceOf<services::AdPlatform>(w).setOption(k, v);
    };
  }
  ext.reporters.push_back(reportAds);
}

std::string applyPlatformArgument(SimExtensions& ext, engine::World& world, const std::string& arg) {
  // A leading brace marks a whole settings document; its problems come back joined by semicolons.
  if (!arg.empty() && arg[0] == '{') {
    std::string problems;
    applyPlatformDocument(world, ext, json::parse(arg, nullptr, false), "--platform",
                          [&problems](const std::string& m) { problems += (problems.empty() ? "" : "; ") + m; });
    return problems;
  }
  // Splits at the first equals sign, so "k=a=b" gives key "k" and text "a=b". An empty key is
  // refused.
  const auto eq = arg.find('=');
  if (eq == std::string::npos || eq == 0) return "--platform takes KEY=VALUE, got \"" + arg + "\"";
  const std::string key = arg.substr(0, eq), text = arg.substr(eq + 1);
  auto it = ext.platformOptions.find(key);
  if (it == ext.platformOptions.end()) return "--platform: unknown option \"" + key + "\"";
  json value = json::parse(text, nullptr, false);
  // "0.5" has already parsed as a number; a bare word is not JSON and is kept as a string.
  if (value.is_discarded()) value = text;
  std::string err = it->second(world, value);
  return err.empty() ? err : "--platform " + key + ": " + err;
}

}  // namespace sim
