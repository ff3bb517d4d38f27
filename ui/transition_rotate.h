#pragma once
// Turns an element about z between two angles (degrees), replaying forward every time it is
// shown and jumping back to `from` when hidden. With useDelayInLoop each repeat waits the delay.
#include "ui/base_tween.h"

namespace ui {

class TransitionRotate : public BaseTween {
 public:
  static constexpr const char* kTypeName = "TransitionRotate";

  float from = 0;
  engine::Vec3 _from;  // zeroed when enabled; the angles are `from` and `to`
  float to = 0;
  engine::Vec3 _to;

  void onEnable() override;
  using BaseTween::start;  // start(forward, trIndex) beside the first-run hook
  void start() override;
  void update() override { step(static_cast<float>(world().time().deltaTime)); }
  void onDisable() override { resetAlphaToBegin(); }

  void resetAlphaToBegin() { turnTo(from); }
  void resetAlphaToEnd() { turnTo(to); }

  static void reflect(engine::TypeBuilder<TransitionRotate>& b);

 protected:
  void apply(float t, float d, EaseType e) override { turnTo(Easing::changeValue(from, to, t, d, e)); }
  void snap(bool toEnd) override { turnTo(toEnd ? to : from); }
  bool waitsBeforeRepeats() const override { return true; }

 private:
  void turnTo(float angle) { transform().setEulerAngles({0, 0, angle}); }
};

}  // namespace ui
