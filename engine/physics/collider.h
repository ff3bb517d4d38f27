#pragma once
// Box and sphere colliders: a solid shape or a trigger volume, placed in the object's own space.
// A collider belongs to the nearest Rigidbody on its object or a parent; without one it is static.
#include <cstdint>

#include "engine/component.h"
#include "engine/math.h"
#include "engine/mesh/bounds.h"
#include "engine/physics/world_shape.h"
#include "engine/type_registry.h"

namespace engine {

class Rigidbody;
class PhysicsWorld;

class Collider : public Component {
 public:
  static constexpr const char* kTypeName = "Collider";

  bool isTrigger = false;
  Vec3 center;
  // How strongly a body sliding on this collider is held back (the pair uses the mean of both);
  // 0 is ice. The usual engine default.
  float friction = 0.6f;

  ~Collider() override;
  void onEnable() override;
  void onDisable() override;

  // The body this collider moves with, or nullptr for a static collider.
  Rigidbody* attachedRigidbody() const;
  // World box around the shape as it stands now.
  Bounds bounds() const;
  // The point of the shape nearest p (p itself when inside).
  Vec3 closestPoint(Vec3 p) const;
  // The shape in world space from the current transform.
  virtual WorldShape worldShape() const = 0;
  // The shape's own size fields (a sphere's radius in x), to notice them changing.
  virtual Vec3 shapeSize() const = 0;
  // Stable per-world number given when the collider is first enabled; orders contact events.
  uint32_t physicsId() const { return physicsId_; }

  static void reflect(TypeBuilder<Collider>& b) {
    b.field("isTrigger", &Collider::isTrigger)
        .field("center", &Collider::center)
        .field("friction", &Collider::friction);
  }

 private:
  friend class PhysicsWorld;
  friend class ColliderRegistry;
  PhysicsWorld* registeredIn_ = nullptr;
  uint32_t physicsId_ = 0;
  int slot_ = -1;
};

class BoxCollider : public Collider {
 public:
  static constexpr const char* kTypeName = "BoxCollider";
  // Full edge lengths in local units; the sign is ignored (level data has negative sizes).
  Vec3 size = Vec3::one();

  WorldShape worldShape() const override;
  Vec3 shapeSize() const override { return size; }

  static void reflect(TypeBuilder<BoxCollider>& b) {
    inherit<Collider>(b);
    b.field("size", &BoxCollider::size);
  }
};

class SphereCollider : public Collider {
 public:
  static constexpr const char* kTypeName = "SphereCollider";
  // Scaled by the largest axis of the object's scale; the sign is ignored.
  float radius = 0.5f;

  WorldShape worldShape() const override;
  Vec3 shapeSize() const override { return {radius, 0, 0}; }

  static void reflect(TypeBuilder<SphereCollider>& b) {
    inherit<Collider>(b);
    b.field("radius", &SphereCollider::radius);
  }
};

}  // namespace engine
