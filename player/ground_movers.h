#pragma once
// Small movers of level objects: hugging the ground, being pushed down a ramp, and looping over
// waypoints.
#include <vector>

#include "engine/engine.h"

namespace engine {
class Rigidbody;
}

namespace player {

class KeepObjectOnGround : public engine::Component {
 public:
  static constexpr const char* kTypeName = "KeepObjectOnGround";
  int groundLayer = ~0;  // layer mask
  float raycastDistance = 1;
  float offsetFromGround = 0.1f;

  void start() override;
  void update() override;
  static void reflect(engine::TypeBuilder<KeepObjectOnGround>& b);

 private:
  engine::Ref<engine::Rigidbody> rb;
};

class MoveOnRamp : public engine::Component {
 public:
  static constexpr const char* kTypeName = "MoveOnRamp";
  float slideForce = 10;
  float raycastDistance = 1;
  int meshLayer = ~0;  // layer mask

  void start() override;
  void update() override;
  // The world forward direction along a surface with this normal, or zero when there is none.
  static engine::Vec3 slopeDirection(engine::Vec3 normal);
  static void reflect(engine::TypeBuilder<MoveOnRamp>& b);

 private:
  engine::Ref<engine::Rigidbody> rb;
};

class CurvedRampMovement : public engine::Component {
 public:
  static constexpr const char* kTypeName = "CurvedRampMovement";
  static constexpr float kArrivalDistance = 0.01f;

  std::vector<engine::Vec3> rampCenterPoints;
  float moveSpeed = 5;

  void start() override;
  void update() override;
  int currentIndex() const { return currentRampIndex; }
  static void reflect(engine::TypeBuilder<CurvedRampMovement>& b);

 private:
  void stepToward();
  int currentRampIndex = 0;
  bool hasCurrent = false;
  engine::Vec3 currentRampCenter;
};

}  // namespace player
