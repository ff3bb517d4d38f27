/*
 * Sends two sides at each other by setting rigidbody velocities, and removes figures in pairs when
 * they meet. Both controllers share steerToward() and differ in the tag they chase. A collision
 * destroys both objects, while a trigger hit only deactivates them.
 */
#include "crowds/chase.h"

#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/rigidbody.h"
#include "engine/tag_search.h"
#include "player/tags.h"

namespace crowds {

// The target is looked up on every call, so a removed one is not held on to. With no target or no
// rigidbody, the old velocity stays.
void steerToward(engine::Component& self, const char* tag, float speed) {
  engine::GameObject* target = engine::findWithTag(self.world(), tag);
  auto* rb = self.gameObject().getComponent<engine::Rigidbody>();
  if (!target || !rb) return;
  engine::Vec3 d = target->transform().position() - self.transform().position();
  // Replaces all three components, vertical included: an offset of (3, 0, 4) at speed 10 gives (6,
  // 0, 8). The threshold avoids normalizing a near-zero vector.
  rb->velocity = d.length() > 0.00001f ? d.normalized() * speed : engine::Vec3{};
}

void CharacterController3D::update() { steerToward(*this, track::tags::kEnemyNo, moveSpeed); }

void CharacterController3D::reflect(engine::TypeBuilder<CharacterController3D>& b) {
  b.field("moveSpeed", &CharacterController3D::moveSpeed);
}

void EnemyController3D::update() { steerToward(*this, track::tags::kPlayerNo, moveSpeed); }

void EnemyController3D::onCollisionEnter(const engine::Collision& c) {
  if (c.gameObject().tag != track::tags::kPlayerNo) return;
  world().destroy(&c.gameObject());
  world().destroy(&gameObject());
}

void EnemyController3D::reflect(engine::TypeBuilder<EnemyController3D>& b) {
  b.field("moveSpeed", &EnemyController3D::moveSpeed);
}

void CollisionDetector::onTriggerEnter(engine::Collider& other) {
  if (!other.compareTag(track::tags::kEnemyNo)) return;
  other.gameObject().setActive(false);
  gameObject().setActive(false);
}

}  // namespace crowds
