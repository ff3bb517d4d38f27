/*
 * Sets a tile's three objects once, at start, from the stored state.
 */
#include "scenery/plane_details.h"

#include "engine/store/settings_store.h"

namespace scenery {

namespace {
void setShown(engine::Ref<engine::GameObject>& go, bool on) {
  if (go) go->setActive(on);
}
}  // namespace

void planeDetails::start() {
  engine::SettingsStore& store = world().store();
  // Runs before the unlock check so that a default tile passes it, and claims the selection only
  // if none is stored.
  if (_default) {
    store.setInt(id, 1);
    if (store.getString(kLastSelected).empty()) store.setString(kLastSelected, id);
  }
  if (store.getInt(id) != 1) return;
  setShown(_lock, false);
  setShown(_unlock, true);
  if (store.getString(kLastSelected, id) == id) {
    setShown(_unlock, false);
    setShown(_selected, true);
  }
}

}  // namespace scenery
