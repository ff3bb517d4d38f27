// Ground hugging and the ramp push: both look straight down for a surface.
#include "player/ground_movers.h"

#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"

namespace player {

namespace {
// Casts a ray straight down from the component's position. The default mask ~0 becomes all ones as
// a uint32_t, so it selects every layer.
bool surfaceBelow(engine::Component& c, float distance, int layerMask, engine::RaycastHit& hit) {
  return c.world().physics().raycast(c.transform().position(), {0, -1, 0}, hit, distance,
                                     static_cast<uint32_t>(layerMask));
}
}  // namespace

// Takes away the part of forward that points along the normal, leaving the part that lies in the
// surface. If forward is (0, 0, 1) and the normal (0, 0.8, 0.6), the dot product is 0.6, the rest
// is (0, -0.48, 0.64), and the result is (0, -0.6, 0.8).
engine::Vec3 MoveOnRamp::slopeDirection(engine::Vec3 normal) {
  engine::Vec3 forward = engine::Vec3::forward();
  // A normal of almost no length cannot be normalized, so forward is then used unchanged.
  if (normal.sqrLength() > 1e-12f) {
    engine::Vec3 n = normal.normalized();
    forward = forward - n * engine::dot(forward, n);
  }
  // A surface facing straight along forward leaves nothing to normalize; update takes the zero
  // result as no push.
  if (forward.sqrLength() < 1e-12f) return {};
  return forward.normalized();
}

void KeepObjectOnGround::start() { rb = gameObject().getComponent<engine::Rigidbody>(); }

void KeepObjectOnGround::update() {
  engine::RaycastHit hit;
  // With no surface in reach the object stays where it is.
  if (!surfaceBelow(*this, raycastDistance, groundLayer, hit)) return;
  const engine::Vec3 p = hit.point + engine::Vec3::up() * offsetFromGround;
  if (rb)
    rb->movePosition(p);
  else
    transform().setPosition(p);
}

void MoveOnRamp::start() { rb = gameObject().getComponent<engine::Rigidbody>(); }

void MoveOnRamp::update() {
  engine::RaycastHit hit;
  if (!surfaceBelow(*this, raycastDistance, meshLayer, hit)) return;
  world().log().info("RayCastHere");
  const engine::Vec3 dir = slopeDirection(hit.normal);
  // dir has unit length, so the push is slideForce however steep the surface is.
  if (rb && dir.sqrLength() > 0) rb->addForce(dir * slideForce);
}

void KeepObjectOnGround::reflect(engine::TypeBuilder<KeepObjectOnGround>& b) {
  b.field("groundLayer", &KeepObjectOnGround::groundLayer)
      .field("raycastDistance", &KeepObjectOnGround::raycastDistance)
      .field("offsetFromGround", &KeepObjectOnGround::offsetFromGround);
}

void MoveOnRamp::reflect(engine::TypeBuilder<MoveOnRamp>& b) {
  b.field("slideForce", &MoveOnRamp::slideForce)
      .field("raycastDistance", &MoveOnRamp::raycastDistance)
      .field("meshLayer", &MoveOnRamp::meshLayer);
}

}  // namespace player
