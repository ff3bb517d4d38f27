#pragma once
#include "engine/engine.h"

namespace game {

// The start-up scene's step: opens the scene that follows
// this one in the build order.
class StartupPassThrough : public engine::Component {
 public:
  static constexpr const char* kTypeName = "StartupPassThrough";
  void start() override { world().loadScene(world().activeScene().buildIndex() + 1); }
  static void reflect(engine::TypeBuilder<StartupPassThrough>&) {}
};

}  // namespace game
