/*
 * Switches a collectable between solid and takeable through its box, and adds, finds or removes
 * the separate sphere the magnet uses.
 */
#include "game/level/collectable_contacts.h"

#include "engine/engine.h"
#include "engine/physics/collider.h"

namespace game {

void setContactSolid(engine::GameObject& collectable, bool solid) {
  // Without a box nothing changes.
  if (auto* box = collectable.getComponent<engine::BoxCollider>()) box->isTrigger = !solid;
}
bool hasPickUpSphere(const engine::GameObject& collectable) {
  return collectable.getComponent<engine::SphereCollider>() != nullptr;
}
void addPickUpSphere(engine::GameObject& collectable, float radius) {
  auto* sphere = collectable.addComponent<engine::SphereCollider>();
  sphere->isTrigger = true;
  sphere->radius = radius;
}
void removePickUpSphere(engine::GameObject& collectable) {
  // Goes through all spheres, not just the first that getComponent would give.
  for (auto* sphere : collectable.getComponents<engine::SphereCollider>()) collectable.world().destroy(sphere);
}

}  // namespace game
