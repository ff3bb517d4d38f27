#pragma once
// Which skin is selected and how a selection is stored; the shop and the unlock progress share it.
#include "engine/store/settings_store.h"

namespace economy {

inline constexpr int kSkinCount = 9;  // skin 0 is the default skin

// The first of skins 1 to 8 whose selection key is 1, else 0.
int selectedSkin(const engine::SettingsStore& store);
// The eight selection keys of skins 1 to 8: 1 for `index`, 0 for the others.
void writeSkinSelection(engine::SettingsStore& store, int index);
// A selection in the shop: the default skin's key, the eight others, and the skin's unlock key.
void writeShopSelection(engine::SettingsStore& store, int index);

}  // namespace economy
