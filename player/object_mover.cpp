/*
 * Moves the player forward along its facing in each physics step and sideways with a one-finger
 * drag in each frame. awake claims the world's instance slot, through which other components find
 * the mover, and onEnable fetches the forward speed for the level. Other components hold or
 * release the player by disabling or enabling this one. The drag direction is left in a Session
 * shared through the world's services.
 */
#include "player/object_mover.h"

#include <algorithm>

#include "engine/input/input.h"
#include "player/float_text.h"
#include "player/level_link.h"
#include "player/trigger_controller.h"

namespace player {

void ObjectMover::awake() { engine::claimInstance(Instance(world()), this); }

// Runs at each enabling, so a moveSpeed set by other code may be replaced when the mover is
// switched off and on again.
void ObjectMover::onEnable() { moveSpeed = levelPlayerSpeed(world(), moveSpeed); }

void ObjectMover::fixedUpdate() {
  engine::Transform& t = transform();
  // Scaling by dt makes moveSpeed units per second: 5 with a step of 0.02 s moves 0.1 units.
  t.translate(t.forward() * (moveSpeed * world().time().dt()));
}

void ObjectMover::update() {
  // Cleared first, so a frame with no finger, or with several, reports 0 instead of the previous
  // drag.
  session(world()).HorizontalInput = 0;
  const engine::Input& input = world().input();
  if (input.touchCount() != 1) return;
  const engine::Touch& touch = input.touch(0);
  // Without a TriggerController on the same object the run counts as not complete, and steering
  // stays on.
  const auto* rules = gameObject().getComponent<track::TriggerController>();
  const bool complete = rules && rules->Iscomplete;
  if (touch.phase == engine::TouchPhase::Moved && !complete) {
    engine::Vec3 p = transform().position();
    // A limit zone may leave the limits crossed for a moment; the left limit wins then.
    float x = std::max(SwapLeftLimit, std::min(p.x + touch.deltaPosition.x * speed, SwapRightLimit));
    // With the default speed and limits, a 30 pixel drag at x = 7.5 asks for 7.8 and is held at
    // 7.6. No dt is needed, as the drag is already this frame's distance.
    transform().setPosition({x, p.y, p.z});
  }
  if (touch.deltaPosition.x > 0)
    session(world()).HorizontalInput = 1;
  else if (touch.deltaPosition.x < 0)
    session(world()).HorizontalInput = -1;
}

void ObjectMover::HandleSwipeInput() {
  const engine::Input& input = world().input();
  if (input.touchCount() != 1) return;
  const engine::Touch& touch = input.touch(0);
  if (touch.phase == engine::TouchPhase::Moved) MoveHorizontally(touch.deltaPosition.x);
}

// Uses just the sign of the drag, so the step depends on speed and frame time, not on the finger's
// distance. The swap limits are not applied here.
void ObjectMover::MoveHorizontally(float delta) {
  const float sign = delta > 0 ? 1.f : delta < 0 ? -1.f : 0.f;
  transform().translate({sign * speed * world().time().dt(), 0, 0});
  world().log().info("SwipInput" + floatText(delta));
}

void ObjectMover::reflect(engine::TypeBuilder<ObjectMover>& b) {
  b.field("speed", &ObjectMover::speed)
      .field("Xsensityvityspeed", &ObjectMover::Xsensityvityspeed)
      .field("moveSpeed", &ObjectMover::moveSpeed)
      .field("moveSpeedrb", &ObjectMover::moveSpeedrb)
      .field("isMoving", &ObjectMover::isMoving)
      .field("IsNotStraightPath", &ObjectMover::IsNotStraightPath)
      .field("TargetPos", &ObjectMover::TargetPos)
      .field("IsGreaterten", &ObjectMover::IsGreaterten)
      .field("LeftPos", &ObjectMover::LeftPos)
      .field("RightPos", &ObjectMover::RightPos)
      .field("left", &ObjectMover::left)
      .field("right", &ObjectMover::right)
      .field("SwapLeftLimit", &ObjectMover::SwapLeftLimit)
      .field("SwapRightLimit", &ObjectMover::SwapRightLimit)
      .field("IsCompleteBounce", &ObjectMover::IsCompleteBounce)
      .field("TotalNumbeValue", &ObjectMover::TotalNumbeValue)
      .field("IsDownMove", &ObjectMover::IsDownMove)
      .field("zigzagFrequency", &ObjectMover::zigzagFrequency)
      .field("zigzagAmplitude", &ObjectMover::zigzagAmplitude)
      .field("timeElapsed", &ObjectMover::timeElapsed)
      .field("SwipeDir", &ObjectMover::SwipeDir)
      .field("IsSlide", &ObjectMover::IsSlide)
      .field("forwardForce", &ObjectMover::forwardForce)
      .field("slideForce", &ObjectMover::slideForce)
      .field("swipeForce", &ObjectMover::swipeForce)
      .op("HandleSwipeInput", &ObjectMover::HandleSwipeInput)
      .op("MoveHorizontally", &ObjectMover::MoveHorizontally);
}

}  // namespace player
