/*
 * Turns pushes and pose requests into state kept on the body. Step-spread pushes add up in the
 * pending accelerations, instant ones change the velocities at once, and an explosion reduces to
 * one addForce call. Move requests only store a target and raise its flag. Enabling registers the
 * body with its world's physics; disabling and destruction both unregister it through
 * registeredIn_.
 */
#include "engine/physics/rigidbody.h"

#include "engine/physics/physics_world.h"
#include "engine/transform.h"
#include "engine/world.h"

namespace engine {

Rigidbody::~Rigidbody() {
  if (registeredIn_) registeredIn_->remove(*this);
}

void Rigidbody::onEnable() { world().physics().add(*this); }

void Rigidbody::onDisable() {
  if (registeredIn_) registeredIn_->remove(*this);
}

void Rigidbody::addForce(Vec3 force, ForceMode mode) {
  if (isKinematic) return;
  switch (mode) {
    case ForceMode::Force:
      // A mass of zero or less has inverse mass 0, so Force and Impulse then add nothing.
      pendingAcceleration_ += force * inverseMass();
      break;
    case ForceMode::Acceleration:
      pendingAcceleration_ += force;
      break;
    case ForceMode::Impulse:
      velocity += force * inverseMass();
      break;
    case ForceMode::VelocityChange:
      velocity += force;
      break;
  }
}

// Bodies are treated as having unit inertia per unit of mass: good enough for tumbling debris.
void Rigidbody::addTorque(Vec3 torque, ForceMode mode) {
  if (isKinematic) return;
  switch (mode) {
    case ForceMode::Force:
      pendingAngularAcceleration_ += torque * inverseMass();
      break;
    case ForceMode::Acceleration:
      pendingAngularAcceleration_ += torque;
      break;
    case ForceMode::Impulse:
      angularVelocity += torque * inverseMass();
      break;
    case ForceMode::VelocityChange:
      angularVelocity += torque;
      break;
  }
}

void Rigidbody::addExplosionForce(float force, Vec3 position, float radius, float upwardsModifier, ForceMode mode) {
  Vec3 origin = position - Vec3{0, upwardsModifier, 0};
  Vec3 away = this->position() - origin;
  float distance = away.length();
  if (radius > 0 && distance > radius) return;
  // Linear fade: force 100 with radius 10 at distance 5 gives 50. Distance runs from the lowered
  // origin, so upwardsModifier alters strength as well as direction.
  float falloff = radius > 0 ? 1 - distance / radius : 1;
  // At the origin itself there is no direction to normalise, and dividing would blow up.
  Vec3 dir = distance > 1e-6f ? away / distance : Vec3::up();
  addForce(dir * (force * falloff), mode);
}

void Rigidbody::movePosition(Vec3 p) {
  hasMoveTarget_ = true;
  moveTarget_ = p;
}

void Rigidbody::moveRotation(Quat r) {
  hasRotateTarget_ = true;
  rotateTarget_ = r;
}

Vec3 Rigidbody::position() const { return transform().position(); }
Quat Rigidbody::rotation() const { return transform().rotation(); }

}  // namespace engine
