/*
 * Builds a complete gameplay scene as JSON and runs it in a world without a window, so a test can
 * drive the real player by frames and read the outcome back. SetUp() makes the store, assets and
 * world and registers the component types. load() then fills the store with settings, passes the
 * document from gameplayScene() to the world and runs two frames, after which frames() and
 * seconds() move time on. The accessors look their object up again on each call and dereference it
 * unchecked, so they need a loaded scene.
 */
#pragma once
// A gameplay scene built in code around the real player template: a game manager with the
// upgrade texts and faces, 24 levels, the ad controller, the analytics component and the player.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>

#include "app/boot/game_types.h"
#include "engine/engine.h"
#include "engine/register_engine_types.h"
#include "engine/store/settings_store.h"
#include "engine/ui/text.h"
#include "game/manager/game_manager.h"
#include "player/number.h"
#include "player/number_value.h"
#include "player/object_mover.h"
#include "player/trigger_controller.h"
#include "services/ad_platform.h"
#include "services/analytics_platform.h"
#include "services/service_of.h"

namespace playertest {

// A file that cannot be opened gives an empty string and no error, so a wrong path shows up only
// where the text is used.
inline std::string readContent(const std::string& path) {
  std::ifstream in(std::string(NUMBERRUN_CONTENT_DIR) + "/" + path);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The parts of the scene refer to each other by path, so a node renamed here must be renamed in
// the strings of the game manager and the overrides too.
inline nlohmann::json gameplayScene(const nlohmann::json& playerOverrides = nlohmann::json::object(),
                                    const nlohmann::json& trackObjects = nlohmann::json::array()) {
  using nlohmann::json;
  json levels = json::array(), levelPaths = json::array();
  // Level 7, for example, is the inactive node "L7", listed as "Levels/L7". At speed 6 the player
  // covers 2.4 units in 0.4 s, and the track tests place their pads and zones by that.
  for (int i = 0; i < 24; ++i) {
    std::string name = "L" + std::to_string(i);
    levels.push_back({{"name", name},
                      {"active", false},
                      {"components", json::array({{{"type", "LevelManager"}, {"Playerspeed", 6}}})}});
    levelPaths.push_back("Levels/" + name);
  }
  json ui = json::array();
  for (const char* n :
       {"Cash", "CurrentNo", "GreaterNo", "CurrentIncome", "GreaterIncome", "Label", "NumPrice", "IncomePrice"})
    ui.push_back({{"name", n}, {"components", json::array({{{"type", "Text"}}})}});
  // The bars carry no Text, so a test can ask shown() about them but not text().
  for (const char* n : {"PriceBar", "FreeBar", "PriceBarIncome", "FreeBarIncome"}) ui.push_back({{"name", n}});
  json gm = {{"type", "GameManager"},
             {"Levels", levelPaths},
             {"MainPlayer", "Player"},
             {"TotalCash", "UI/Cash"},
             {"LevelNoText", "UI/Label"},
             {"CurrentNoText", "UI/CurrentNo"},
             {"GreaterNoText", "UI/GreaterNo"},
             {"CurrentNoTextIncome", "UI/CurrentIncome"},
             {"GreaterNoTextIncome", "UI/GreaterIncome"},
             {"PriceBar", "UI/PriceBar"},
             {"FreeBar", "UI/FreeBar"},
             {"PriceBaIncomer", "UI/PriceBarIncome"},
             {"FreeBarIncome", "UI/FreeBarIncome"}};
  json overrides = {
      {"Number", {{"IncreseNumberPriceText", "UI/NumPrice"}, {"IncreseIncomePriceText", "UI/IncomePrice"}}}};
  // update() replaces whole top-level entries: a caller that passes its own "Number" loses both
  // price text paths unless it repeats them.
  overrides.update(playerOverrides);
  json playerNode = {{"template", "Player"}, {"name", "Player"}, {"override", overrides}};
  json objects = json::array({
      playerNode,
      {{"name", "Ads"}, {"components", json::array({{{"type", "AdController"}}})}},
      {{"name", "Analytics"}, {"components", json::array({{{"type", "PelmoAnalysisManager"}}})}},
      {{"name", "Levels"}, {"children", levels}},
      {{"name", "UI"}, {"children", ui}},
      {{"name", "GameManager"}, {"components", json::array({gm})}},
  });
  for (const auto& o : trackObjects) objects.push_back(o);
  return {{"objects", objects}};
}

struct PlayerWorld : testing::Test {
  std::shared_ptr<engine::MemoryStore> store = std::make_shared<engine::MemoryStore>();
  std::shared_ptr<engine::MemoryAssets> assets = std::make_shared<engine::MemoryAssets>();
  std::unique_ptr<engine::World> world;

  // Every case starts from an empty store, also when a table test calls SetUp() again.
  void SetUp() override {
    store = std::make_shared<engine::MemoryStore>();
    assets->files["prefabs/Player.json"] = readContent("prefabs/Player.json");
    assets->files["prefabs/CameraRig.json"] = readContent("prefabs/CameraRig.json");
    assets->files["ads_ids.json"] = readContent("ads_ids.json");  // the ad units the controller loads
    engine::WorldSetup setup;
    setup.store = store;
    setup.assets = assets;
    world = std::make_unique<engine::World>(setup);
    // Types are registered before a scene loads, because scene data names its components by type
    // string.
    engine::registerEngineTypes(world->types());
    boot::registerGameTypes(world->types());
    game::GameManager::FalseAllBool(*world);
    world->setBuildList({"Gameplay"});
  }

  // A later run of a player who has played before, unless `firstRun`; trackObjects are added to
  // the scene as they are.
  void load(const nlohmann::json& prefs = nlohmann::json::object(), bool firstRun = false,
            const nlohmann::json& trackObjects = nlohmann::json::array()) {
    // The defaults go in first and `prefs` after them, so a key given in both keeps the caller's
    // value: PlayerNumValue 7 replaces the 2.
    if (!firstRun) {
      engine::applyJsonToStore(*store, {{"StartGame", 1},
                                        {"PlayerNumValue", 2},
                                        {"IncreaseNumPrice", 100},
                                        {"IncomePrice", 500},
                                        {"CurrentIncome", 1.0}});
    }
    engine::applyJsonToStore(*store, prefs);
    nlohmann::json doc = gameplayScene(nlohmann::json::object(), trackObjects);
    // The assets hold the same document that is loaded directly below, track objects included.
    assets->files["scenes/Gameplay.json"] = doc.dump();
    world->loadSceneFromJson("Gameplay", doc);
    frames(2);
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) world->runFrame(1.0 / 60.0);
  }
  // The cast cuts off the fraction, so 0.5 is added to round: a product just under 21 still gives
  // 21 frames.
  void seconds(double s) { frames(static_cast<int>(s * 60 + 0.5)); }

  engine::GameObject& playerObject() { return *world->find("Player"); }
  player::Number& number() { return *playerObject().getComponent<player::Number>(); }
  player::NumberValue& value() { return *playerObject().getComponent<player::NumberValue>(); }
  player::ObjectMover& mover() { return *playerObject().getComponent<player::ObjectMover>(); }
  track::TriggerController& rules() { return *playerObject().getComponent<track::TriggerController>(); }
  std::string text(const std::string& ui) { return world->find("UI/" + ui)->getComponent<engine::Text>()->text; }
  bool shown(const std::string& ui) { return world->find("UI/" + ui)->activeSelf(); }
  services::AdPlatform& ads() { return services::serviceOf<services::AdPlatform>(*world); }
  std::vector<std::string> events() {
    std::vector<std::string> out;
    for (auto& e : services::serviceOf<services::AnalyticsPlatform>(*world).events) out.push_back(e.name);
    return out;
  }
  std::vector<std::string> shownDigits() {
    std::vector<std::string> out;
    // An empty entry keeps its place as "<gone>", so the positions and the length match the list.
    for (auto& f : number().SpwaningList) out.push_back(f ? f->name : "<gone>");
    return out;
  }
};

}  // namespace playertest
