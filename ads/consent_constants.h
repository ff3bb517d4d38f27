#pragma once
// Whether the consent form has been completed once ("GoogleAppTracking" 1), kept at once.
#include "engine/store/settings_store.h"
#include "game/keys/persistent_keys.h"

namespace ads {

struct GoogleAppTrackingConstants {
  static void setAppTracking(engine::SettingsStore& store, bool shown) {
    game::keys::write(store, game::keys::GoogleAppTracking, shown ? 1 : 0);
  }
  static bool hasShownGpAppTrackiing(const engine::SettingsStore& store) {
    return game::keys::read(store, game::keys::GoogleAppTracking) == 1;
  }
};

}  // namespace ads
