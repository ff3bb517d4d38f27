/*
 * Pins a row that is not the player's by rewriting its local position each frame, and passes
 * spacing requests on to the world's shared number, whichever row asked.
 */
#include "ui/disable_anim.h"

#include "engine/anim/animator.h"
#include "player/number.h"
#include "player/trigger_controller.h"

namespace ui {

void DisAbleAnim::awake() { anim = gameObject().getComponent<engine::Animator>(); }

void DisAbleAnim::update() {
  if (IsPlayer) return;
  engine::Transform& t = transform();
  // x is kept, so an animation can still slide the row sideways.
  t.localPosition = engine::Vec3{t.localPosition->x, 0, 0};
}

void DisAbleAnim::DisablenumAnim() {
  player::Number* number = player::Number::Instance(world()).get();
  track::TriggerController* rules = track::TriggerController::Instance(world()).get();
  // A single digit needs no spacing: 9 returns here, 10 goes on.
  if (!number || number->number <= 9 || (rules && rules->Iscomplete)) return;
  number->AddSpacing();
}

void DisAbleAnim::reflect(engine::TypeBuilder<DisAbleAnim>& b) {
  b.field("anim", &DisAbleAnim::anim)
      .field("IsPlayer", &DisAbleAnim::IsPlayer)
      .field("animstate", &DisAbleAnim::animstate)
      .op("DisablenumAnim", &DisAbleAnim::DisablenumAnim);
}

}  // namespace ui
