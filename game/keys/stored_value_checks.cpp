/*
 * Goes through the coin balance, the income and the eight skin states in the settings store, and
 * logs then overwrites those out of range.
 */
#include "game/keys/stored_value_checks.h"

#include <cmath>
#include <sstream>
#include <string>

#include "game/keys/persistent_keys.h"

namespace game::keys {

namespace {

void replaced(engine::Log& log, const char* key, const std::string& was, const std::string& now) {
  log.warning(std::string("\"") + key + "\" is " + was + " in the settings store; it reads as " + now);
}

void atLeastZero(engine::SettingsStore& store, engine::Log& log, const IntKey& key, int firstRun) {
  // A key never written is left unwritten, so its reads go on yielding the fallback.
  if (!store.hasKey(key.name)) return;
  const int v = read(store, key);
  if (v >= 0) return;
  replaced(log, key.name, std::to_string(v), std::to_string(firstRun));
  write(store, key, firstRun);
}

}  // namespace

void repairStoredValues(engine::SettingsStore& store, engine::Log& log) {
  atLeastZero(store, log, TotalCash, 0);
  if (store.hasKey(CurrentIncome.name)) {
    const float income = read(store, CurrentIncome);
    // The finite test is needed besides the sign test, since NaN < 0 is false.
    if (!std::isfinite(income) || income < 0) {
      std::ostringstream was;
      was << income;
      replaced(log, CurrentIncome.name, was.str(), "1");
      // Income restarts at 1, not at the key's fallback of 0.
      write(store, CurrentIncome, 1.f);
    }
  }
  for (int n = 1; n <= 8; ++n) {
    const IntKey key = skinUnlock(n);
    const int v = read(store, key);
    if (v >= 0 && v <= 2) continue;
    replaced(log, key.name, std::to_string(v), "0 (locked)");
    write(store, key, 0);
  }
}

}  // namespace game::keys
