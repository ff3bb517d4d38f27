#pragma once
// A world with the game's types and a scene written inline in the test: for the small movers and
// the camera rigs, which need only a few objects around them.
#include <gtest/gtest.h>

#include <memory>

#include "app/boot/game_types.h"
#include "engine/engine.h"
#include "engine/register_engine_types.h"
#include "engine/store/settings_store.h"
#include "tests/support/scene_lookup.h"

namespace playertest {

struct SceneWorld : testing::Test {
  std::shared_ptr<engine::MemoryStore> store = std::make_shared<engine::MemoryStore>();
  std::unique_ptr<engine::World> world;

  // Every case starts from an empty store, also when a table test calls SetUp() again.
  void SetUp() override {
    store = std::make_shared<engine::MemoryStore>();
    engine::WorldSetup setup;
    setup.store = store;
    world = std::make_unique<engine::World>(setup);
    engine::registerEngineTypes(world->types());
    boot::registerGameTypes(world->types());
  }

  void load(const nlohmann::json& objects, const nlohmann::json& prefs = nlohmann::json::object()) {
    engine::applyJsonToStore(*store, prefs);
    world->loadSceneFromJson("Test", {{"objects", objects}});
  }
  // Frames of 1/60 s, the headless default.
  void frames(int n) {
    for (int i = 0; i < n; ++i) world->runFrame(1.0 / 60.0);
  }
  void seconds(double s) { frames(static_cast<int>(s * 60 + 0.5)); }
  // Frames of exactly one physics step each.
  void steps(int n) {
    for (int i = 0; i < n; ++i) world->runFrame(engine::Time::kFixedDeltaTime);
  }
  engine::GameObject& object(const std::string& path) { return test::objectAt(*world, path); }
  template <class T>
  T& component(const std::string& path) {
    return test::componentAt<T>(*world, path);
  }
  engine::Vec3 position(const std::string& path) { return object(path).transform().position(); }
  bool logStartsWith(const std::string& prefix) const {
    for (const auto& l : world->log().lines())
      if (l.text.rfind(prefix, 0) == 0) return true;
    return false;
  }
};

// Components of one object in scene data: {{"type", ...}, ...}.
inline nlohmann::json obj(const std::string& name, nlohmann::json components,
                          nlohmann::json extra = nlohmann::json::object()) {
  nlohmann::json o = {{"name", name}, {"components", std::move(components)}};
  o.update(extra);
  return o;
}

}  // namespace playertest
