/*
 * Enters colliders into the physics world when enabled, takes them out when disabled or destroyed,
 * and builds their world shapes from the current transform. Bounds and nearest points come from
 * that shape, so they follow the object without a physics step.
 */
#include "engine/physics/collider.h"

#include <algorithm>
#include <cmath>

#include "engine/game_object.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/transform.h"
#include "engine/world.h"

namespace engine {

namespace {
Vec3 absolute(Vec3 v) { return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; }
}  // namespace

Collider::~Collider() {
  if (registeredIn_) registeredIn_->remove(*this, true);
}

void Collider::onEnable() { world().physics().add(*this); }

void Collider::onDisable() {
  // Tells the physics world whether the collider is going for good or merely switched off.
  if (registeredIn_) registeredIn_->remove(*this, destroyPending() || gameObject().destroyPending());
}

Rigidbody* Collider::attachedRigidbody() const {
  Rigidbody* rb = gameObject().getComponentInParent<Rigidbody>();
  // A disabled or inactive body counts as none.
  return rb && rb->isActiveAndEnabled() ? rb : nullptr;
}

Bounds Collider::bounds() const {
  WorldShape s = worldShape();
  return Bounds::fromMinMax(s.aabb.lo, s.aabb.hi);
}

Vec3 Collider::closestPoint(Vec3 p) const { return closestPointOn(worldShape(), p); }

WorldShape BoxCollider::worldShape() const {
  const Transform& t = transform();
  // A size of -2 at scale 3 gives a half extent of 3.
  Vec3 half = absolute(scaled(size, t.lossyScale())) * 0.5f;
  return WorldShape::box(t.transformPoint(center), t.rotation(), half);
}

WorldShape SphereCollider::worldShape() const {
  const Transform& t = transform();
  Vec3 s = absolute(t.lossyScale());
  // A sphere stays round: radius 0.5 under scale (1, 2, 3) becomes 1.5.
  float scale = std::max(s.x, std::max(s.y, s.z));
  return WorldShape::sphere(t.transformPoint(center), std::fabs(radius) * scale);
}

}  // namespace engine
