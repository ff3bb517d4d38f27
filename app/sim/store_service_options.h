#pragma once
#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "app/sim/game_host.h"

namespace sim {

// The purchase, consent (with the second ads service and its app-open ads), review and audio-ad
// stand-ins in scenarios: the "purchase", "consent", "appOpen", "review" and "audioAd" platform
// options, and the purchases, appOpenAds and consent output keys.
void addStoreServiceOptions(SimExtensions& ext);

// Applies a platform document ({"purchase": "fail", ...}) through the scenario's platform
// options, so content/platform.json, --platform and a scenario's block all mean the same.
// Each problem goes to `report` with `where` in front; the rest still applies.
void applyPlatformDocument(engine::World& world, SimExtensions& ext, const nlohmann::json& doc,
                           const std::string& where, const std::function<void(const std::string&)>& report);

// content/platform.json when the content folder has one.
void applyPlatformFile(engine::World& world, SimExtensions& ext, const std::function<void(const std::string&)>& report);

}  // namespace sim
