#pragma once
// A bare world with the engine's and the interface components' types, stepped by whole frames
// of a chosen length: interface-motion tests read values at exact game times.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/engine.h"
#include "engine/register_engine_types.h"
#include "ui/register_ui_types.h"

namespace ui_motion_test {

struct UiWorld : testing::Test {
  std::unique_ptr<engine::World> world = std::make_unique<engine::World>();

  UiWorld() {
    engine::registerEngineTypes(world->types());
    ui::registerUiTypes(world->types());
  }

  engine::GameObject& object(const std::string& name, engine::GameObject* parent = nullptr) {
    return *world->createObject(name, parent ? &parent->transform() : nullptr);
  }
  void frames(int n, double dt = 1.0 / 60.0) {
    for (int i = 0; i < n; ++i) world->runFrame(dt);
  }
  // Frames of dt until `seconds` of game time have passed since now.
  void seconds(double s, double dt = 1.0 / 60.0) { frames(static_cast<int>(s / dt + 0.5), dt); }
};

}  // namespace ui_motion_test
