#pragma once
#include <cstdint>
#include <string>

#include "app/sim/game_host.h"

namespace sim {

// The ad-mediation stand-in in scenarios and on the command line: its settings from
// content/platform.json ("ads"), the platform options (rewarded, interstitial, banner, fill,
// latency, ...) and the rewardsGranted, adRevenue and adSdk output keys.
void addAdReports(SimExtensions& ext, engine::World& world, std::uint64_t seed);

// One block of content/platform.json ("ads" everywhere, "windowAds" in the window); a broken
// block is logged and the values it did not reach stay.
void applyContentAdSettings(engine::World& world, const std::string& block);

// "--platform KEY=VALUE": VALUE is JSON (a number, true, an object) or else a plain word.
std::string applyPlatformArgument(SimExtensions& ext, engine::World& world, const std::string& arg);

}  // namespace sim
