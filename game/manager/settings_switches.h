#pragma once
// The settings panel's three switches: what each button name stores, which face of its switch
// shows, and what happens to the game's sounds.
#include <optional>
#include <string>

#include "game/keys/persistent_keys.h"

namespace game {

enum class SettingSwitch { Sound, Vfx, Vibration };
enum class AudioChange { Unchanged, AllOff, AllOn };

struct SettingRow {
  const char* name;  // the name the button passes, compared exactly
  SettingSwitch which;
  const keys::IntKey* key;  // null: nothing is stored
  int value;                // what the key is set to
  bool onFaceShown;         // the switch's "on" face shown (its "off" face hidden)
  AudioChange audio;
};

// The row of a button name, or nothing for a name no switch knows.
const SettingRow* settingRow(const std::string& name);

}  // namespace game
