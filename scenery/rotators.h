#pragma once
// Things that spin: a rotor about its own axes at a steady speed, and a turntable driven by a curve.
#include "engine/anim/animation_curve.h"
#include "engine/engine.h"

namespace scenery {

// Each flag set adds a turn of rotationSpeed degrees a second about one of its own axes.
class Rotate : public engine::Component {
 public:
  static constexpr const char* kTypeName = "Rotate";

  float rotationSpeed = 0;

  void update() override;
  static void reflect(engine::TypeBuilder<Rotate>& b);

 private:
  bool x = false, y = false, z = false, IsCutter = false, IsIsDriller = false;
};

// Sets its yaw to the current one plus curve(its own clock) × speed each frame: the curve's value
// is a turn per frame, not per second.
class Rotator : public engine::Component {
 public:
  static constexpr const char* kTypeName = "Rotator";

  engine::AnimationCurve curve;
  float speed = 0;

  void update() override;
  static void reflect(engine::TypeBuilder<Rotator>& b) {
    b.field("curve", &Rotator::curve).field("speed", &Rotator::speed).field("clock", &Rotator::clock_);
  }

 private:
  float clock_ = 0;
};

}  // namespace scenery
