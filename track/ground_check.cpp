/*
 * Writes one grounded flag per frame into the world's Session, taken from two downward rays.
 */
#include "track/ground_check.h"

#include "engine/physics/physics_world.h"

namespace track {

bool GroundCheck::probe(const engine::Ref<engine::GameObject>& from) const {
  if (!from) return false;
  engine::RaycastHit hit;
  return world().physics().raycast(from->transform().position(), {0, -1, 0}, hit, groundCheckDistance,
                                   static_cast<std::uint32_t>(groundLayer));
}

void GroundCheck::update() {
  bool& isGrounded = session(world()).isGrounded;
  // The second ray is cast only when the first one hits; an unset probe object counts as a miss.
  isGrounded = probe(rayobj1) && probe(rayobj2);
  world().log().info(isGrounded ? "Object is grounded." : "Object is not grounded.");
}

}  // namespace track
