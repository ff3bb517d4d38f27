/*
 * Reads and changes bodies by index, where a negative index means no body: it reads as motionless,
 * and changes to it are ignored. Shifts gather in the body's correction while its shapes and boxes
 * move at once, so the next test sees the new place. Frozen axes are cleared from both shifts and
 * velocities.
 */
#pragma once
// The small per-body moves the solver makes for every contact in every pass, inline so those
// passes do not call out for each one.
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"

namespace engine {

namespace physics_step {
inline Vec3 keepFree(Vec3 v, int constraints) {
  if (constraints & RigidbodyConstraints::FreezePositionX) v.x = 0;
  if (constraints & RigidbodyConstraints::FreezePositionY) v.y = 0;
  if (constraints & RigidbodyConstraints::FreezePositionZ) v.z = 0;
  return v;
}
}  // namespace physics_step

inline bool PhysicsWorld::dynamicBody(int body) const {
  return body >= 0 && bodies_[static_cast<size_t>(body)].dynamic;
}

inline Vec3 PhysicsWorld::velocityOf(int body) const {
  return body >= 0 ? bodies_[static_cast<size_t>(body)].velocity : Vec3{};
}

inline Vec3 PhysicsWorld::movement(int body) const {
  if (body < 0) return {};
  const Body& b = bodies_[static_cast<size_t>(body)];
  // Travel since lastPosition, pending correction included: position 5, correction 0.5 and
  // lastPosition 4 give 1.5.
  return b.position + b.correction - b.lastPosition;
}

inline void PhysicsWorld::moveBody(int body, Vec3 d) {
  if (body < 0) return;
  Body& b = bodies_[static_cast<size_t>(body)];
  d = physics_step::keepFree(d, b.constraints);
  b.correction += d;
  // The slots of this body's colliders lie between its own start and the next body's, so the
  // buckets must be filled for the current bodies beforehand.
  for (uint32_t i = bucketStart_[static_cast<size_t>(body)]; i < bucketStart_[static_cast<size_t>(body) + 1]; ++i) {
    Entry& e = entries_[bodySlots_[i]];
    e.shape.translate(d);
    e.box.lo += d;
    e.box.hi += d;
  }
}

inline void PhysicsWorld::changeVelocity(int body, Vec3 dv) {
  if (!dynamicBody(body)) return;
  Body& b = bodies_[static_cast<size_t>(body)];
  // The whole sum is filtered, not just dv, so speed already present on a frozen axis is dropped
  // too.
  b.rb->velocity = physics_step::keepFree(b.rb->velocity + dv, b.constraints);
  // The cached copy must follow the Rigidbody, as velocityOf reads the cache.
  b.velocity = b.rb->velocity;
}

}  // namespace engine
