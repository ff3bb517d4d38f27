/*
 * Corrects strayed positions and leaves the others unwritten.
 */
#include "scenery/ground_keepers.h"

namespace scenery {

void setlocalpos::update() {
  engine::Vec3 p = transform().localPosition;
  if (p.y != 0) transform().localPosition = engine::Vec3{p.x, 0, p.z};
}

void ScaleDependentCollider::lateUpdate() {
  if (!parentCollider) return;
  const engine::Bounds box = parentCollider->bounds();
  // Only direct children are tested, by their world position; anything deeper just moves along
  // with them.
  for (engine::Transform* child : transform().children()) {
    const engine::Vec3 p = child->position();
    if (!box.contains(p)) child->setPosition(box.closestPoint(p));
  }
}

}  // namespace scenery
