#pragma once
// Small chase pieces the level data can place: bodies that steer at the nearest figure of the
// other side, and a volume that takes enemy figures out.
#include "engine/engine.h"

namespace crowds {

class CharacterController3D : public engine::Component {
 public:
  static constexpr const char* kTypeName = "CharacterController3D";
  float moveSpeed = 5;

  void update() override;
  static void reflect(engine::TypeBuilder<CharacterController3D>& b);
};

class EnemyController3D : public engine::Component {
 public:
  static constexpr const char* kTypeName = "EnemyController3D";
  float moveSpeed = 5;

  void update() override;
  void onCollisionEnter(const engine::Collision& c) override;
  static void reflect(engine::TypeBuilder<EnemyController3D>& b);
};

class CollisionDetector : public engine::Component {
 public:
  static constexpr const char* kTypeName = "CollisionDetector";

  void onTriggerEnter(engine::Collider& other) override;
  static void reflect(engine::TypeBuilder<CollisionDetector>&) {}
};

// Sets the body's velocity toward the first object with the tag, at `speed`; still when it is
// within 0.00001.
void steerToward(engine::Component& self, const char* tag, float speed);

}  // namespace crowds
