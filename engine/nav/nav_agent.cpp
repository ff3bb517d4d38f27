/*
 * Walks the object toward its destination frame by frame until it arrives.
 */
#include "engine/nav/nav_agent.h"

#include "engine/math_steps.h"

namespace engine {

void NavAgent::update() {
  if (!hasPath_) return;
  Transform& t = transform();
  Vec3 here = t.position();
  // Checked before moving, so an agent already close enough stays put.
  if (distance(here, destination_) <= stoppingDistance) {
    hasPath_ = false;
    return;
  }
  Vec3 next = moveTowards(here, destination_, speed * world().time().dt());
  t.setPosition(next);
  // Exact equality works because moveTowards returns the destination itself on the last step.
  if (next == destination_) hasPath_ = false;
}

void NavAgent::reflect(TypeBuilder<NavAgent>& b) {
  b.field("speed", &NavAgent::speed).field("stoppingDistance", &NavAgent::stoppingDistance);
}

void registerNavTypes(TypeRegistry& types) { types.add<NavAgent>(); }

}  // namespace engine
