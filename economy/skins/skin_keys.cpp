/*
 * Folds the per-skin flags in the settings store into one skin number and back, each write leaving
 * at most one of the eight flags at 1.
 */
#include "economy/skins/skin_keys.h"

#include "game/keys/persistent_keys.h"

namespace economy {

namespace k = game::keys;

int selectedSkin(const engine::SettingsStore& store) {
  for (int i = 0; i < 8; ++i)
    if (k::isOn(store, k::SkinSelections[i])) return i + 1;
  return 0;
}

void writeSkinSelection(engine::SettingsStore& store, int index) {
  for (int i = 0; i < 8; ++i) k::write(store, k::SkinSelections[i], i + 1 == index ? 1 : 0);
}

void writeShopSelection(engine::SettingsStore& store, int index) {
  // Index 0, like any index outside 1 to 8, selects the default skin.
  if (index >= 1 && index <= 8) {
    k::write(store, k::OrignalSkinSelect, 0);
    writeSkinSelection(store, index);
    k::write(store, k::skinUnlock(index), 1);
  } else {
    k::write(store, k::OrignalSkinSelect, 1);
    writeSkinSelection(store, 0);
  }
}

}  // namespace economy
