#pragma once
// A menu icon that wobbles now and then: left, right and back to centre, then a rest.
#include "engine/engine.h"

namespace ui {

class IconShakeAnimation : public engine::Component {
 public:
  static constexpr const char* kTypeName = "IconShakeAnimation";

  float animationTime = 0.2f;
  float shakeAngle = 10;
  float delayAfterRepeat = 2;
  float delayBetweenShakes = 1;  // kept for the scene data; nothing reads it

  void start() override { ShakeIcon(); }

  void ShakeIcon();
  void ShakeRight();
  void normal();
  void OnShakeComplete();
  void ShakeWithDelay();

  int shakes() const { return shakeCount; }

  static void reflect(engine::TypeBuilder<IconShakeAnimation>& b);

 private:
  // Turns the local z rotation to `angle`, then calls `next`.
  void turn(float angle, void (IconShakeAnimation::*next)());
  engine::Routine waitThenShake();

  int shakeCount = 0;
};

}  // namespace ui
