#pragma once
// The shipped gameplay scene on a fresh launch, for the game manager's flow: menus, switches,
// panels, the level objects, the ad controller and the analytics component. A few cases edit the
// scene first (fewer level objects, no ad controller, other manager fields).
#include <nlohmann/json.hpp>
#include <string>

#include "ads/ad_controller.h"
#include "analytics/pelmo_analysis_manager.h"
#include "game/level/level_manager.h"
#include "game/manager/game_manager.h"
#include "tests/support/game_fixture.h"

namespace flowtest {

// Paths of the gameplay scene's objects the flow tests look at.
namespace paths {
inline constexpr const char* kSettings = "Canvas/SettingPannel";
inline constexpr const char* kSoundOn = "Canvas/SettingPannel/SoundBarOn";
inline constexpr const char* kSoundOff = "Canvas/SettingPannel/SoundBarOff";
inline constexpr const char* kVfxOn = "Canvas/SettingPannel/VfxBarOn";
inline constexpr const char* kVfxOff = "Canvas/SettingPannel/VfxBarOff";
inline constexpr const char* kVibOn = "Canvas/SettingPannel/VibrationBaron";
inline constexpr const char* kVibOff = "Canvas/SettingPannel/Vibrationbaroff";
inline constexpr const char* kComplete = "Canvas/CompletePannel";
inline constexpr const char* kSkinFill = "Canvas/SkinFillenUnlockPannel";
inline constexpr const char* kPopUp = "Canvas/UpgradeBaseNumberPopUp";
inline constexpr const char* kLoading = "Canvas/LoadingImage";
inline constexpr const char* kGetCash = "Canvas/GetCashPopUp";
inline constexpr const char* kMusic = "Audio/Music";
inline constexpr const char* kEffects = "Audio/Effects";
inline constexpr const char* kAds = "AdController";
inline constexpr const char* kAnalytics = "PelmoAnalysisManager";
}  // namespace paths

// Scene edits.
inline void withoutServices(nlohmann::json& doc) {
  test::removeRootObject(doc, paths::kAds);
  test::removeRootObject(doc, paths::kAnalytics);
}
// The scene without the number, for what the game manager does on its own.
inline void withoutPlayer(nlohmann::json& doc) { test::removeRootObject(doc, "Player"); }
inline test::GameFixture::SceneEdit onlyLevels(int count) {
  return [count](nlohmann::json& doc) {
    auto& levels = test::componentEntry(test::rootObject(doc, "GameManager"), "GameManager")["Levels"];
    levels.erase(levels.begin() + count, levels.end());
  };
}
inline test::GameFixture::SceneEdit managerFields(nlohmann::json fields) {
  return [fields](nlohmann::json& doc) {
    test::componentEntry(test::rootObject(doc, "GameManager"), "GameManager").update(fields);
  };
}

struct FlowWorld : test::GameFixture {
  void load(const SceneEdit& edit = nullptr) { loadGameplay(edit); }
  bool levelActive(int index) { return gm().Levels.at(static_cast<size_t>(index))->activeSelf(); }
};

}  // namespace flowtest
