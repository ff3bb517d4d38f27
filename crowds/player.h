#pragma once
// A figure of the player's crowd: a moment after it comes out it runs at the enemy crowd's root.
#include "engine/engine.h"

namespace crowds {

class Player : public engine::Component {
 public:
  static constexpr const char* kTypeName = "Player";
  static constexpr double kLookSeconds = 1, kRushSeconds = 0.5;

  bool holdoff = false;  // running to Center

  void start() override;
  void fixedUpdate() override;

  static void reflect(engine::TypeBuilder<Player>& b);

 private:
  engine::Routine getReady();

  engine::Ref<engine::GameObject> Center;
  float speed = 0;
};

}  // namespace crowds
