#pragma once
// One launch of the game as numberrun-sim boots it: the real content folder, the game's types,
// the build list from content/build.json, a fresh memory store, and a new world whose session
// values are those of a launch. Tests load the shipped scenes, optionally edited first.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/sim/game_host.h"
#include "engine/engine.h"
#include "engine/store/settings_store.h"
#include "game/manager/game_manager.h"
#include "services/ad_platform.h"
#include "services/analytics_platform.h"
#include "services/service_of.h"

namespace test {

// A scene document's root object by name; a missing one throws, so a stale edit fails loudly.
inline nlohmann::json& rootObject(nlohmann::json& doc, const std::string& name) {
  for (auto& o : doc["objects"])
    if (o.value("name", std::string()) == name) return o;
  throw std::runtime_error("no root object " + name);
}

// The first component of a type on a scene document's object.
inline nlohmann::json& componentEntry(nlohmann::json& object, const std::string& type) {
  for (auto& c : object["components"])
    if (c.value("type", std::string()) == type) return c;
  throw std::runtime_error("no " + type + " on " + object.value("name", std::string("?")));
}

inline void removeRootObject(nlohmann::json& doc, const std::string& name) {
  auto& objects = doc["objects"];
  for (auto it = objects.begin(); it != objects.end(); ++it)
    if (it->value("name", std::string()) == name) {
      objects.erase(it);
      return;
    }
  throw std::runtime_error("no root object " + name);
}

struct GameFixture : testing::Test {
  using SceneEdit = std::function<void(nlohmann::json& doc)>;

  std::unique_ptr<sim::GameHost> host;
  engine::World* world = nullptr;
  engine::SettingsStore* store = nullptr;
  engine::FakeReachability* net = nullptr;
  std::vector<std::string> hostReports;  // problems with the content or the store

  void SetUp() override { boot(); }

  // A fresh launch; also for a table test that starts over inside one case.
  void boot() {
    host.reset();
    hostReports.clear();
    host = std::make_unique<sim::GameHost>(
        sim::HostOptions{NUMBERRUN_CONTENT_DIR, "", 1, [this](const std::string& m) { hostReports.push_back(m); }});
    world = &host->world();
    store = &world->store();
    net = dynamic_cast<engine::FakeReachability*>(&world->reachability());
    ASSERT_TRUE(hostReports.empty()) << hostReports.front();
    ASSERT_NE(net, nullptr);
  }

  // The scene file as it ships.
  nlohmann::json sceneDocument(const std::string& name) {
    const std::string file = "scenes/" + name + ".json";
    auto text = world->assets().readText(file);
    if (!text) throw std::runtime_error("cannot read " + file);
    return nlohmann::json::parse(*text);
  }

  // Loads a scene from its file, or from the file changed by `edit`, and runs two frames so its
  // components are created and have run once.
  void loadScene(const std::string& name, const SceneEdit& edit = nullptr) {
    if (edit) {
      nlohmann::json doc = sceneDocument(name);
      edit(doc);
      world->loadSceneFromJson(name, doc, "scenes/" + name + ".json");
    } else {
      ASSERT_TRUE(world->loadSceneNow(name));
    }
    frames(2);
  }
  void loadGameplay(const SceneEdit& edit = nullptr) { loadScene(host->gameplayScene(), edit); }

  // From now on every load of the gameplay scene plays this level file (under tests/data) in
  // place of the stored level, as a scenario's "level" does: for tests that read a level's
  // content and must not follow changes to the shipped levels.
  void playLevelFile(const std::string& path) {
    std::string err = host->extensions().levelOverride(*world, std::string(NUMBERRUN_TEST_DATA) + "/" + path);
    ASSERT_TRUE(err.empty()) << err;
  }

  void frames(int n) {
    for (int i = 0; i < n; ++i) world->runFrame(1.0 / 60.0);
  }
  void seconds(double s) { frames(static_cast<int>(s * 60 + 0.5)); }

  engine::GameObject& object(const std::string& path) {
    engine::GameObject* go = world->find(path);
    if (!go) throw std::runtime_error("no object " + path);
    return *go;
  }
  bool active(const std::string& path) { return object(path).activeSelf(); }
  bool logged(const std::string& line) { return world->log().contains(line); }

  game::GameManager& gm() { return game::GameManager::Instance(*world).deref(); }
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

}  // namespace test
