#pragma once
// Remembers an object's scale when it is shown, and lets its animation end a jump
// (`FalseJump`). The pop and scale-down operations stay bound in the scene data and do nothing.
#include "engine/engine.h"

namespace ui {

class PopAnimation : public engine::Component {
 public:
  static constexpr const char* kTypeName = "PopAnimation";

  engine::Vec3 initialScale;
  float animationTime = 0.2f;                    // kept for the scene data; nothing reads it
  float maxScale = 1.2f;                         // kept for the scene data; nothing reads it
  bool IsPlayer = false;                         // kept for the scene data; nothing reads it
  engine::Ref<engine::GameObject> NumberParent;  // kept for the scene data; nothing reads it

  void onEnable() override { initialScale = transform().localScale; }
  void FalseJump();
  void StartPopAnimation() {}
  void StartScaleDownAnimation() {}
  void SetPosition() {}
  void RotateAnim() {}

  static void reflect(engine::TypeBuilder<PopAnimation>& b);
};

}  // namespace ui
