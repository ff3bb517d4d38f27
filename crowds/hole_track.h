#pragma once
// The hole track: the crowd's root walks forward and each figure that drops into a hole is down;
// the last one down completes the level.
#include "engine/engine.h"

namespace crowds {

class PlayerCrowd;

class HoleTrackPlayerControl : public engine::Component {
 public:
  static constexpr const char* kTypeName = "HoleTrackPlayerControl";
  float moveSpeed = 5;

  void fixedUpdate() override;
  static void reflect(engine::TypeBuilder<HoleTrackPlayerControl>& b);
};

class HoleSplitPlayer : public engine::Component {
 public:
  static constexpr const char* kTypeName = "HoleSplitPlayer";
  engine::Ref<PlayerCrowd> pc;

  void start() override;
  void onTriggerEnter(engine::Collider& other) override;
  static void reflect(engine::TypeBuilder<HoleSplitPlayer>& b);
};

}  // namespace crowds
