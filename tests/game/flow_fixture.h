#pragma once
// A small gameplay scene built in code: the game manager with its menu, switches, panels,
// audio sources and level objects, the ad controller and the analytics component.
#include <gtest/gtest.h>

#include <memory>

#include "ads/ad_controller.h"
#include "analytics/pelmo_analysis_manager.h"
#include "engine/engine.h"
#include "engine/register_engine_types.h"
#include "engine/store/settings_store.h"
#include "game/game_types.h"
#include "game/level/level_manager.h"
#include "game/manager/game_manager.h"
#include "services/ad_platform.h"
#include "services/analytics_platform.h"
#include "services/service_of.h"

namespace flowtest {

inline nlohmann::json flowScene(int levelCount, bool withAds = true, const nlohmann::json& managerFields = {}) {
  using nlohmann::json;
  json levels = json::array(), levelPaths = json::array();
  for (int i = 0; i < levelCount; ++i) {
    std::string name = "L" + std::to_string(i);
    levels.push_back({{"name", name}, {"active", false}, {"components", json::array({{{"type", "LevelManager"}}})}});
    levelPaths.push_back("Levels/" + name);
  }
  json gm = {{"type", "GameManager"},
             {"Levels", levelPaths},
             {"LevelNoText", "UI/Label"},
             {"TotalCash", "UI/Cash"},
             {"SoundBarOn", "UI/SoundOn"},
             {"SoundBarOff", "UI/SoundOff"},
             {"VfxBarOn", "UI/VfxOn"},
             {"VfxBarOff", "UI/VfxOff"},
             {"VibrationBaron", "UI/VibOn"},
             {"Vibrationbaroff", "UI/VibOff"},
             {"SettingPannel", "UI/Settings"},
             {"CompletePannel", "UI/Complete"},
             {"SkinFillenUnlockPannel", "UI/SkinFill"},
             {"UpgradeBaseNumberPopUp", "UI/PopUp"},
             {"LoadingImage", "UI/Loading"},
             {"GetCashPopUp", "UI/GetCash"},
             {"MainCamera", "Camera"},
             {"CameraAnglesFocus", "Focus"},
             {"audioSources", json::array({"Audio/A", "Audio/B"})}};
  if (managerFields.is_object()) gm.update(managerFields);
  json ui = json::array();
  for (const char* n : {"SoundOn", "SoundOff", "VfxOn", "VfxOff", "VibOn", "VibOff", "Loading", "GetCash"}) ui.push_back({{"name", n}});
  for (const char* n : {"Settings", "Complete", "SkinFill", "PopUp"}) ui.push_back({{"name", n}, {"active", false}});
  ui.push_back({{"name", "Label"}, {"components", json::array({{{"type", "Text"}}})}});
  ui.push_back({{"name", "Cash"}, {"components", json::array({{{"type", "Text"}}})}});
  json objects = json::array();
  if (withAds) {
    objects.push_back({{"name", "Ads"}, {"components", json::array({{{"type", "AdController"}}, {{"type", "InappReviewManager"}}})}});
    objects.push_back({{"name", "Analytics"}, {"components", json::array({{{"type", "PelmoAnalysisManager"}}})}});
  }
  objects.push_back({{"name", "Audio"},
                     {"children", json::array({{{"name", "A"}, {"components", json::array({{{"type", "AudioSource"}}})}},
                                               {{"name", "B"}, {"components", json::array({{{"type", "AudioSource"}}})}}})}});
  objects.push_back({{"name", "Camera"}, {"position", json::array({2, 8, -20})}});
  objects.push_back({{"name", "Focus"}, {"rotation", json::array({25, 0, 0})}});
  objects.push_back({{"name", "Levels"}, {"children", levels}});
  objects.push_back({{"name", "UI"}, {"children", ui}});
  objects.push_back({{"name", "GameManager"}, {"components", json::array({gm})}});
  return {{"objects", objects}};
}

struct FlowWorld : testing::Test {
  std::shared_ptr<engine::MemoryStore> store = std::make_shared<engine::MemoryStore>();
  std::shared_ptr<engine::FakeReachability> net = std::make_shared<engine::FakeReachability>();
  std::unique_ptr<engine::World> world;

  void SetUp() override {
    game::GameManager::FalseAllBool();
    game::GameManager::LevelCounter = 0;
    game::GameManager::PannelCounter = 2;
    engine::WorldSetup setup;
    setup.store = store;
    setup.reachability = net;
    world = std::make_unique<engine::World>(setup);
    engine::registerEngineTypes(world->types());
    game::registerGameTypes(world->types());
  }

  void load(int levelCount = 24, bool withAds = true, const nlohmann::json& managerFields = {}) {
    world->loadSceneFromJson("Gameplay", flowScene(levelCount, withAds, managerFields));
    frames(2);
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) world->runFrame(1.0 / 60.0);
  }
  void seconds(double s) { frames(static_cast<int>(s * 60 + 0.5)); }

  game::GameManager& gm() { return game::GameManager::Instance.deref(); }
  bool active(const std::string& path) { return world->find(path)->activeSelf(); }
  services::AdPlatform& ads() { return services::serviceOf<services::AdPlatform>(*world); }
  std::vector<std::string> eventNames() {
    std::vector<std::string> out;
    for (auto& e : services::serviceOf<services::AnalyticsPlatform>(*world).events) out.push_back(e.name);
    return out;
  }
  std::vector<std::string> adKinds(const std::string& request) {
    std::vector<std::string> out;
    for (auto& r : ads().requests)
      if (r.request == request) out.push_back(r.kind);
    return out;
  }
  std::vector<std::string> attribution() {
    std::vector<std::string> out;
    for (auto& a : services::serviceOf<services::AttributionPlatform>(*world).events) out.push_back(a.name);
    return out;
  }
};

}  // namespace flowtest
