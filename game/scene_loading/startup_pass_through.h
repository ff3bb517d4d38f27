#pragma once
#include "engine/engine.h"

namespace game {

// Stands in the start-up scene until the consent step exists: opens the scene that follows
// this one in the build order.
class StartupPassThrough : public engine::Component {
 public:
  static constexpr const char* kTypeName = "StartupPassThrough";
  void start() override { world().loadScene(world().activeScene().buildIndex() + 1); }
  static void reflect(engine::TypeBuilder<StartupPassThrough>&) {}
};

}  // namespace game
