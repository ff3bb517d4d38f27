#pragma once
// Every key the game keeps in the settings store, with its kind and the value a read yields
// while it was never written. Read and write keys only through these helpers, so a key is
// always used with one kind and one default.
#include <string>

#include "engine/store/settings_store.h"

namespace game::keys {

struct IntKey {
  const char* name;
  int fallback = 0;
  // A few keys are flushed to disk at once because losing them would show ads or prompts again.
  bool flushOnWrite = false;
};
struct FloatKey {
  const char* name;
  float fallback = 0.f;
};
struct StringKey {
  const char* name;
  const char* fallback = "";
};

// ---- progress and economy
inline constexpr IntKey CurrentLevel{"CurrentLevel"};
inline constexpr IntKey TotalCash{"TotalCash"};
inline constexpr IntKey StartGame{"StartGame"};
inline constexpr IntKey PlayerNumValue{"PlayerNumValue"};
inline constexpr IntKey IncreaseNumPrice{"IncreaseNumPrice"};
inline constexpr IntKey IncomePrice{"IncomePrice"};
inline constexpr FloatKey CurrentIncome{"CurrentIncome"};
inline constexpr IntKey RatingReview{"RatingReview"};
inline constexpr IntKey PannelValuesOrder{"PannelValuesOrder"};
inline constexpr IntKey CurrentPannelIndex{"CurrentPannelIndex"};
inline constexpr IntKey CountDollar{"CountDollar"};
inline constexpr IntKey BPrize{"BPrize"};

// ---- skins
inline constexpr IntKey Skin0{"Skin0"};
inline constexpr IntKey OrignalSkinSelect{"OrignalSkinSelect"};
inline constexpr IntKey FlagSkinSelect{"FlagSkinSelect"};
inline constexpr IntKey RainbowSkinSelect{"RainbowSkinSelect"};
inline constexpr IntKey GreenSkinSelect{"GreenSkinSelect"};
inline constexpr IntKey BlueSkinSelect{"BlueSkinSelect"};
inline constexpr IntKey WaterMelonSelect{"WaterMelonSelect"};
inline constexpr IntKey YelloSelect{"YelloSelect"};
inline constexpr IntKey PurpleSelect{"PurpleSelect"};
inline constexpr IntKey LastSkin{"LastSkin"};
// Selection keys of skins 1 to 8, in skin order.
inline constexpr IntKey SkinSelections[8] = {FlagSkinSelect,   RainbowSkinSelect, GreenSkinSelect, BlueSkinSelect,
                                             WaterMelonSelect, YelloSelect,       PurpleSelect,    LastSkin};
inline constexpr FloatKey FillValue{"FillValue"};
inline constexpr IntKey SetPrefs{"SetPrefs"};
// "Skin1" .. "Skin8": unlock state of a skin (0 locked, 1 unlocked, 2 passed over).
IntKey skinUnlock(int index);

// ---- numeral styles
inline constexpr IntKey ChangeModernNum{"ChangeModernNum"};
inline constexpr IntKey SelectArabicNum{"SelectArabicNum"};
inline constexpr IntKey SelectHindiNum{"SelectHindiNum"};

// ---- settings panel: 1 means off
inline constexpr IntKey gamesounds{"gamesounds"};
inline constexpr IntKey Haptics{"Haptics"};

// ---- ads, rating, analytics and others
inline constexpr IntKey ADS_KEY{"ADS_KEY", 1, true};
inline constexpr IntKey RATE_KEY{"RATE_KEY", 1, true};
inline constexpr IntKey CP_Menu{"CP_Menu", 1};
inline constexpr IntKey GameSession{"GameSession", 0};
inline constexpr IntKey GoogleAppTracking{"GoogleAppTracking", 0, true};
inline constexpr IntKey CurrenVideo{"CurrenVideo"};
inline constexpr IntKey RateDone{"RateDone"};
inline constexpr StringKey lastSelected{"lastSelected"};
inline constexpr StringKey SoundManager{"SoundManager"};
// "tROAS" + name: accumulated ad-revenue value, "0" while never written.
std::string tROASName(const std::string& name);
inline constexpr const char* kTROASFallback = "0";
// An unlockable item tile's id: 1 when that item is unlocked.
inline constexpr int kItemUnlockedFallback = 0;

int read(const engine::SettingsStore& store, const IntKey& key);
float read(const engine::SettingsStore& store, const FloatKey& key);
std::string read(const engine::SettingsStore& store, const StringKey& key);
void write(engine::SettingsStore& store, const IntKey& key, int value);
void write(engine::SettingsStore& store, const FloatKey& key, float value);
void write(engine::SettingsStore& store, const StringKey& key, const std::string& value);
// Booleans are 0 and 1 and compared with == 1.
inline bool isOn(const engine::SettingsStore& store, const IntKey& key) { return read(store, key) == 1; }

}  // namespace game::keys
