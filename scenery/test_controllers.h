#pragma once
// Test pieces kept from the game's development: a bobbing routine, a cube steered by a finger,
// and a body put on a fixed point of a ramp.
#include "engine/anim/animation_curve.h"
#include "engine/engine.h"
#include "engine/physics/rigidbody.h"

namespace scenery {

class example : public engine::Component {
 public:
  static constexpr const char* kTypeName = "example";
  static constexpr double kHalfPeriod = 0.5;

  void start() override;
  static void reflect(engine::TypeBuilder<example>&) {}

 private:
  engine::Routine bob();
};

// The cube's last steering direction (+1, −1, 0 without a moving finger), one per world.
struct MoveCubeInput {
  float HorizontalInput = 0;
};

class MoveCube : public engine::Component {
 public:
  static constexpr const char* kTypeName = "MoveCube";

  float movementSpeed = 5;
  float forwardSpeed = 2;

  static float& HorizontalInput(engine::World& world) {
    return world.services().obtain<MoveCubeInput>().HorizontalInput;
  }

  void start() override;
  void fixedUpdate() override;
  void update() override;
  static void reflect(engine::TypeBuilder<MoveCube>& b) {
    b.field("movementSpeed", &MoveCube::movementSpeed).field("forwardSpeed", &MoveCube::forwardSpeed);
  }

 private:
  engine::Rigidbody* body() const { return gameObject().getComponent<engine::Rigidbody>(); }
};

class MoveOnCurve : public engine::Component {
 public:
  static constexpr const char* kTypeName = "MoveOnCurve";

  engine::AnimationCurve curve;
  float curveSpeed = 1;

  void update() override;
  // The ramp's point for a curve value: always the same point.
  static engine::Vec3 CalculatePositionOnRamp(float value);
  static void reflect(engine::TypeBuilder<MoveOnCurve>& b) {
    b.field("curve", &MoveOnCurve::curve).field("curveSpeed", &MoveOnCurve::curveSpeed);
  }
};

}  // namespace scenery
