/*
 * Maps settings button names to table rows and applies them. A click stores the row's value, then
 * updates the faces and sounds; SettingBtnsSetting replays the rows that match the store without
 * writing anything.
 */
#include "game/manager/settings_switches.h"

#include "game/manager/game_manager.h"

namespace game {

namespace {
// "gamesounds" and "Haptics" at 1 mean off.
const SettingRow kRows[] = {
    {"SoundOn", SettingSwitch::Sound, &keys::gamesounds, 1, false, AudioChange::AllOff},
    {"SoundBarOff", SettingSwitch::Sound, &keys::gamesounds, 0, true, AudioChange::AllOn},
    {"VFX", SettingSwitch::Vfx, nullptr, 0, false, AudioChange::Unchanged},
    {"VFXOff", SettingSwitch::Vfx, nullptr, 0, true, AudioChange::Unchanged},
    {"VibrationOn", SettingSwitch::Vibration, &keys::Haptics, 1, false, AudioChange::Unchanged},
    {"VibrationOf", SettingSwitch::Vibration, &keys::Haptics, 0, true, AudioChange::Unchanged},
};

void showFaces(GameManager& gm, const SettingRow& row) {
  engine::Ref<engine::GameObject> on, off;
  switch (row.which) {
    case SettingSwitch::Sound:
      on = gm.SoundBarOn, off = gm.SoundBarOff;
      break;
    case SettingSwitch::Vfx:
      on = gm.VfxBarOn, off = gm.VfxBarOff;
      break;
    case SettingSwitch::Vibration:
      on = gm.VibrationBaron, off = gm.Vibrationbaroff;
      break;
  }
  if (on) on->setActive(row.onFaceShown);
  if (off) off->setActive(!row.onFaceShown);
}

// Faces and sounds of a row; the store is the caller's business.
void applyRow(GameManager& gm, const SettingRow& row) {
  showFaces(gm, row);
  // AllOn passes true and AllOff false; the vibration and VFX rows leave the sounds alone.
  if (row.audio != AudioChange::Unchanged) gm.DisAbleAllAudios(row.audio == AudioChange::AllOn);
}
}  // namespace

// The returned pointer refers to the static table, so it stays valid and must not be freed.
const SettingRow* settingRow(const std::string& name) {
  for (const SettingRow& r : kRows)
    if (name == r.name) return &r;
  return nullptr;
}

void GameManager::onClickSettingBtns(std::string Name) {
  playClickSound();
  if (const SettingRow* row = settingRow(Name)) {
    // The VFX rows have a null key, so they change faces only.
    if (row->key) keys::write(world().store(), *row->key, row->value);
    applyRow(*this, *row);
  }
  FireBaseEvents("OnClick_Setting_Btns");
}

void GameManager::SettingBtnsSetting() {
  auto& store = world().store();
  // Both names must stay in kRows, since the result is dereferenced unchecked. This also sets the
  // audio sources again, which is why start() mutes for an audio ad only after this call.
  applyRow(*this, *settingRow(keys::isOn(store, keys::gamesounds) ? "SoundOn" : "SoundBarOff"));
  showFaces(*this, *settingRow(keys::isOn(store, keys::Haptics) ? "VibrationOn" : "VibrationOf"));
}

}  // namespace game
