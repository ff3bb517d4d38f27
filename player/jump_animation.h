#pragma once
// The player's jump off a jump pad: a rise with one forward flip of the digit row; and a bounce.
#include "engine/engine.h"

namespace player {

class JumpAnimation : public engine::Component {
 public:
  static constexpr const char* kTypeName = "JumpAnimation";
  // One forward flip: a full turn, leading edge down.
  static constexpr float kFlipDegrees = -360;

  float jumpHeight = 2;
  float jumpDuration = 1;  // seconds of the flip
  engine::Ref<engine::GameObject> NumbersParent;
  bool jumpnow = false;
  float speedrot = 1;  // seconds of the rise
  float bounceHeight = 1;
  float bounceDuration = 1;
  int numberOfBounces = 1;

  void Jump();
  void ResetPos();
  void NumberBounce();
  void BounceNumber() {}
  void offAnimator() {}
  void OnAnimator() {}

  static void reflect(engine::TypeBuilder<JumpAnimation>& b);
};

// The endless hop of a crowd figure at the finish.
class JumpController : public engine::Component {
 public:
  static constexpr const char* kTypeName = "JumpController";

  float jumpHeight = 1;
  float jumpDuration = 1;
  float delayBetweenJumps = 2;

  void StartAnim();
  bool jumping() const { return isJumping; }

  static void reflect(engine::TypeBuilder<JumpController>& b);

 private:
  engine::Routine hop();
  engine::Vec3 originalPosition;
  bool isJumping = false;
};

// A landing zone that takes the player over for 1.5 seconds and pulls it to the landing point.
class ObjectJumpPostioning : public engine::Component {
 public:
  static constexpr const char* kTypeName = "ObjectJumpPostioning";
  static constexpr float kHoldSeconds = 1.5f;
  static constexpr float kPullRate = 5;

  engine::Ref<engine::GameObject> JumpPos;
  engine::Ref<engine::GameObject> Player;

  void onTriggerEnter(engine::Collider& other) override;
  void update() override;
  void MovePlayer();
  bool pulling() const { return IsJump; }

  static void reflect(engine::TypeBuilder<ObjectJumpPostioning>& b);

 private:
  void setPlayerMotion(bool on);
  bool IsJump = false;
};

}  // namespace player
