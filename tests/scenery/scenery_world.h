#pragma once
// A launch of the game with a small scene of decorations, stepped at a chosen frame rate.
#include <string>

#include "engine/mesh/mesh_renderer.h"
#include "tests/support/game_fixture.h"

namespace scenerytest {

using nlohmann::json;

struct SceneryWorld : test::GameFixture {
  void scene(json objects) {
    world->loadSceneFromJson("Scenery", {{"objects", objects}});
    world->runFrame(0);  // the components are created and run their first time at 0 s
  }
  void framesAt(int fps, int n) {
    for (int i = 0; i < n; ++i) world->runFrame(1.0 / fps);
  }
  engine::GameObject& at(const std::string& path) { return object(path); }
  engine::MeshRenderer& renderer(const std::string& path) { return *at(path).getComponent<engine::MeshRenderer>(); }
  template <class T>
  T& component(const std::string& path) {
    return *at(path).getComponent<T>();
  }
  static json box(const std::string& name, json renderer = json::object(), json position = {0, 0, 0}) {
    renderer["type"] = "MeshRenderer";
    return {{"name", name},
            {"position", position},
            {"components", json::array({{{"type", "MeshFilter"}, {"mesh", "box"}}, renderer})}};
  }
  static json point(const std::string& name, json position) { return {{"name", name}, {"position", position}}; }
};

}  // namespace scenerytest
