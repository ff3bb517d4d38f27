#pragma once
// The player's own motion: forward along its facing every physics step, and sideways by one
// dragged finger every frame, kept between the steering limits.
#include "engine/engine.h"

namespace engine {
class Rigidbody;
}

namespace player {

class ObjectMover : public engine::Component {
 public:
  static constexpr const char* kTypeName = "ObjectMover";
  // The steering limits outside any limit zone.
  static constexpr float kDefaultLimit = 7.6f;

  static constexpr engine::InstanceSlot<ObjectMover> Instance{};
  // Direction of this frame's steering movement: 1 right, -1 left, 0 none.
  // The drag direction of the last frame (-1, 0, 1), kept for the launch by the world.
  struct Session {
    int HorizontalInput = 0;
  };
  static Session& session(engine::World& world) { return world.services().obtain<Session>(); }

  float speed = 0.01f;  // world units per screen pixel of finger movement
  float Xsensityvityspeed = 1;
  float moveSpeed = 5;  // forward units per second
  float moveSpeedrb = 0;
  bool isMoving = false;
  engine::Ref<engine::Rigidbody> rb;
  bool IsNotStraightPath = false;
  engine::Ref<engine::GameObject> TargetPos;
  bool IsGreaterten = false;
  engine::Ref<engine::GameObject> LeftPos, RightPos;
  float left = -kDefaultLimit, right = kDefaultLimit;  // copies kept by the track rules
  float SwapLeftLimit = -kDefaultLimit, SwapRightLimit = kDefaultLimit;
  bool IsCompleteBounce = false;
  int TotalNumbeValue = 0;
  bool IsDownMove = false;
  float zigzagFrequency = 2, zigzagAmplitude = 1, timeElapsed = 0;
  engine::Vec3 SwipeDir;
  bool IsSlide = false;
  float forwardForce = 10, slideForce = 5, swipeForce = 500;

  void awake() override;
  void onEnable() override;
  void fixedUpdate() override;
  void update() override;

  // An alternative steering the game does not call.
  void HandleSwipeInput();
  void MoveHorizontally(float delta);

  static void reflect(engine::TypeBuilder<ObjectMover>& b);
};

// The steering limits inside a limit zone (a trigger tagged "Limt").
class PlayerLimitValue : public engine::Component {
 public:
  static constexpr const char* kTypeName = "PlayerLimitValue";
  float Left = -ObjectMover::kDefaultLimit;
  float Right = ObjectMover::kDefaultLimit;
  static void reflect(engine::TypeBuilder<PlayerLimitValue>& b) {
    b.field("Left", &PlayerLimitValue::Left).field("Right", &PlayerLimitValue::Right);
  }
};

// A probe beside the player that reports whether the track goes on under it, on the later levels.
class SetOutterBounds : public engine::Component {
 public:
  static constexpr const char* kTypeName = "SetOutterBounds";
  static constexpr int kFirstProbedLevel = 10;
  static constexpr float kRayLength = 100;

  int positive = 1;  // > 0 the right-hand probe, < 0 the left-hand one
  float offset = 1;
  engine::Ref<engine::GameObject> numberObject;

  void update() override;

  static void reflect(engine::TypeBuilder<SetOutterBounds>& b) {
    b.field("positive", &SetOutterBounds::positive)
        .field("offset", &SetOutterBounds::offset)
        .field("numberObject", &SetOutterBounds::numberObject);
  }
};

}  // namespace player
