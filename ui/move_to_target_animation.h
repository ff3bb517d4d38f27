#pragma once
// An element that swings between two marker objects without end: it starts at `startPos`'s
// local position and goes to `target`'s place and back, easing out each way.
#include "engine/engine.h"

namespace ui {

class MoveToTargetAnimation : public engine::Component {
 public:
  static constexpr const char* kTypeName = "MoveToTargetAnimation";

  engine::Ref<engine::GameObject> startPos;
  engine::Ref<engine::GameObject> target;
  float animationTime = 1;

  void onEnable() override { StartMoveAnimation(); }
  void StartMoveAnimation();

  static void reflect(engine::TypeBuilder<MoveToTargetAnimation>& b);

 private:
  engine::Vec3 startLocal_;
};

}  // namespace ui
