#pragma once
// Gives a panel a short elastic wobble when it is shown, or keeps it turning (isLoop); Cancel
// wobbles it once more and then switches the panel itself off.
#include "engine/engine.h"

namespace ui {

class TweenRotation : public engine::Component {
 public:
  static constexpr const char* kTypeName = "TweenRotation";

  engine::Vec3 _fromRotation;
  engine::Vec3 _toRotation{0, 0, 15};
  float speed = 0.5f;
  float close_speed = 0.3f;
  int vibrato = 10;
  float elasticity = 1;
  bool isLoop = false;
  bool runOnStart = true;  // kept for the scene data; nothing reads it

  void onEnable() override;

  void RotateUI(engine::Vec3 punch, float duration, int vibrato, float elasticity);
  void RotateBackUI(engine::Vec3 punch, float duration, int vibrato, float elasticity);
  void Cancel() { RotateBackUI(_fromRotation, close_speed, vibrato, elasticity); }
  void Wait() { gameObject().setActive(false); }

  static void reflect(engine::TypeBuilder<TweenRotation>& b);
};

}  // namespace ui
