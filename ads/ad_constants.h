#pragma once
// The ad-removal switch: ads may be shown while "ADS_KEY" reads 1.
#include "engine/store/settings_store.h"
#include "game/keys/persistent_keys.h"

namespace ads {

struct AdConstants {
  static bool shouldDisplayAds(const engine::SettingsStore& store) { return game::keys::isOn(store, game::keys::ADS_KEY); }
  static void disableAds(engine::SettingsStore& store) { game::keys::write(store, game::keys::ADS_KEY, 0); }
};

}  // namespace ads
