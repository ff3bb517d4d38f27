#pragma once
// The nearest shape a ray met.
#include "engine/math.h"

namespace engine {

class Collider;
class Rigidbody;
class Transform;

struct RaycastHit {
  Collider* collider = nullptr;
  Rigidbody* rigidbody = nullptr;  // the hit collider's body, if any
  Vec3 point;
  Vec3 normal;
  float distance = 0;

  Transform& transform() const;
};

}  // namespace engine
