#pragma once
// Stored economy values a damaged or edited store can hold but the game never writes: a negative
// coin balance, an income that is negative or not a number, a skin state other than
// locked, unlocked or passed over. Each is reported once with the key and the value read, and
// the key gets its first-run value back, so no payout, price or shop works from it.
#include "engine/log.h"
#include "engine/store/settings_store.h"

namespace game::keys {

void repairStoredValues(engine::SettingsStore& store, engine::Log& log);

}  // namespace game::keys
