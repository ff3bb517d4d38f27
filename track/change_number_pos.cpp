/*
 * Handles one pass of a tagged body in two halves: a stay step stores the body's first child and
 * places this object under it, and the exit lifts that stored child. IsStay links them, blocking
 * further stay steps until an exit clears it.
 */
#include "track/change_number_pos.h"

#include "engine/physics/collider.h"

namespace track {

void ChangeNumberPos::onTriggerStay(engine::Collider& other) {
  // Only the first step inside counts, until the body leaves.
  if (IsStay || !other.compareTag(kBodyTag)) return;
  IsStay = true;
  engine::Transform& body = other.transform();
  CurrentNo = body.childCount() > 0 ? &body.child(0)->gameObject() : nullptr;
  // The gap depends on the step length: moveSpeed 1 and a 0.02 s step give 0.02 units.
  if (IsNumEffect && CurrentNo)
    transform().setPosition(CurrentNo->transform().position() - engine::Vec3{0, moveSpeed * world().time().dt(), 0});
}

void ChangeNumberPos::onTriggerExit(engine::Collider& other) {
  if (!other.compareTag(kBodyTag)) return;
  IsStay = false;
  if (IsNumEffect && CurrentNo) CurrentNo->transform().translate({0, kLiftOnExit, 0});
}

void ChangeNumberPos::reflect(engine::TypeBuilder<ChangeNumberPos>& b) {
  b.field("CurrentNo", &ChangeNumberPos::CurrentNo)
      .field("IsLeft", &ChangeNumberPos::IsLeft)
      .field("IsRight", &ChangeNumberPos::IsRight)
      .field("IsNumEffect", &ChangeNumberPos::IsNumEffect)
      .field("moveSpeed", &ChangeNumberPos::moveSpeed);
}

}  // namespace track
