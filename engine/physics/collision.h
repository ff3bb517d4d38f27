#pragma once
// What a collision hook is told about the other side of a contact.
#include <vector>

#include "engine/math.h"

namespace engine {

class Collider;
class Rigidbody;
class GameObject;
class Transform;

struct ContactPoint {
  Vec3 point;
  Vec3 normal;           // points from the other collider towards the receiver
  float separation = 0;  // negative while the shapes overlap
};

struct Collision {
  Collider* collider = nullptr;    // the other collider
  Rigidbody* rigidbody = nullptr;  // the other collider's body, if any
  Vec3 relativeVelocity;           // receiver's velocity minus the other's
  std::vector<ContactPoint> contacts;

  GameObject& gameObject() const;
  Transform& transform() const;
};

}  // namespace engine
