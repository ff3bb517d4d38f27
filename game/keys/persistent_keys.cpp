/*
 * Maps typed keys onto the settings store: the key's type picks the getter or setter, and its
 * fallback goes along with each read.
 */
#include "game/keys/persistent_keys.h"

namespace game::keys {

IntKey skinUnlock(int index) {
  // The names must outlive the key objects; there are only eight.
  static const std::string names[] = {"Skin0", "Skin1", "Skin2", "Skin3", "Skin4", "Skin5", "Skin6", "Skin7", "Skin8"};
  // An index outside 0 to 8 yields the key of skin 0, so 9 and -1 both give "Skin0".
  if (index < 0 || index > 8) return IntKey{"Skin0"};
  return IntKey{names[index].c_str()};
}

std::string tROASName(const std::string& name) { return "tROAS" + name; }

int read(const engine::SettingsStore& store, const IntKey& key) { return store.getInt(key.name, key.fallback); }
float read(const engine::SettingsStore& store, const FloatKey& key) { return store.getFloat(key.name, key.fallback); }
std::string read(const engine::SettingsStore& store, const StringKey& key) {
  return store.getString(key.name, key.fallback);
}

void write(engine::SettingsStore& store, const IntKey& key, int value) {
  store.setInt(key.name, value);
  // Only int keys carry this flag; ADS_KEY, for example, is saved at once, TotalCash is not.
  if (key.flushOnWrite) store.save();
}
void write(engine::SettingsStore& store, const FloatKey& key, float value) { store.setFloat(key.name, value); }
void write(engine::SettingsStore& store, const StringKey& key, const std::string& value) {
  store.setString(key.name, value);
}

}  // namespace game::keys
