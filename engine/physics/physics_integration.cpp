// Physics step, stage 1: bodies move under their forces, and the results are written back.
#include "engine/physics/body_motion.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/step_constants.h"
#include "engine/transform.h"
#include "engine/world.h"

namespace engine {

using physics_step::keepFree;

namespace {

Vec3 keepFreeRotation(Vec3 w, const Rigidbody& rb) {
  if (rb.frozen(RigidbodyConstraints::FreezeRotationX)) w.x = 0;
  if (rb.frozen(RigidbodyConstraints::FreezeRotationY)) w.y = 0;
  if (rb.frozen(RigidbodyConstraints::FreezeRotationZ)) w.z = 0;
  return w;
}

}  // namespace

// Velocity is updated first and the new velocity then moves the body. A move target replaces the
// starting position, and a dynamic body still adds its velocity on top of it.
void PhysicsWorld::integrate(float dt) {
  constexpr size_t kBody = 16, kObject = 8;  // how far ahead bodies and their objects are asked for
  const bool ahead = bodies_.size() >= physics_step::kPrefetchFrom;
  for (size_t i = 0; i < bodies_.size(); ++i) {
    // The body is requested further ahead than its transform, because reaching the transform goes
    // through the body.
    if (ahead && i + kBody < bodies_.size()) __builtin_prefetch(bodies_[i + kBody].rb);
    if (ahead && i + kObject < bodies_.size()) {
      const Transform* t = &bodies_[i + kObject].rb->transform();
      __builtin_prefetch(t);
      __builtin_prefetch(reinterpret_cast<const char*>(t) + 64);
    }
    Body& b = bodies_[i];
    Rigidbody& rb = *b.rb;
    Transform& t = rb.transform();
    b.dynamic = !rb.isKinematic;
    // No game code runs until the step ends: the solver reads these here, not from the body.
    b.constraints = rb.constraints;
    b.inverseMass = rb.inverseMass();
    b.position = t.position();
    b.rotation = t.rotation();
    b.correction = {};
    if (rb.hasMoveTarget_) b.position = rb.moveTarget_;
    if (rb.hasRotateTarget_) b.rotation = rb.rotateTarget_;
    if (b.dynamic) {
      Vec3 acc = rb.pendingAcceleration_ + (rb.useGravity ? gravity_ : Vec3{});
      // Dividing by 1 + drag * dt keeps the factor between 0 and 1 however large the drag: drag
      // 100 with dt 0.02 gives 1/3, where multiplying by 1 - drag * dt would give -1 and reverse
      // the motion.
      Vec3 v = (rb.velocity + acc * dt) * (1.f / (1.f + std::max(0.f, rb.drag) * dt));
      rb.velocity = keepFree(v, b.constraints);
      b.position += rb.velocity * dt;
      Vec3 w = (rb.angularVelocity + rb.pendingAngularAcceleration_ * dt) *
               (1.f / (1.f + std::max(0.f, rb.angularDrag) * dt));
      rb.angularVelocity = keepFreeRotation(w, rb);
      float speed = rb.angularVelocity.length();
      // A near-zero spin has no usable axis, and a rotate target already sets this step's
      // rotation.
      if (speed > 1e-6f && !rb.hasRotateTarget_)
        b.rotation = (Quat::angleAxis(speed * dt * 57.29578f, rb.angularVelocity) * b.rotation).normalized();
      b.velocity = rb.velocity;
    } else {
      // Taken from the distance covered since the last writeBack, so 0.1 in a 0.02 step gives 5;
      // dt must not be zero.
      b.velocity = (b.position - b.lastPosition) / dt;
    }
    // Accelerations and targets last one step and must be requested again.
    rb.pendingAcceleration_ = rb.pendingAngularAcceleration_ = {};
    rb.hasMoveTarget_ = rb.hasRotateTarget_ = false;
    if (!(t.position() == b.position)) t.setPosition(b.position);
    if (!(t.rotation() == b.rotation)) t.setRotation(b.rotation);
  }
}

// Runs after the solver. Every body's lastPosition is renewed, kinematic ones included, because
// the next step measures movement from it.
void PhysicsWorld::writeBack() {
  for (Body& b : bodies_) {
    if (b.dynamic && !(b.correction == Vec3{})) {
      b.position += b.correction;
      b.rb->transform().setPosition(b.position);
    }
    b.lastPosition = b.position;
  }
}

}  // namespace engine
