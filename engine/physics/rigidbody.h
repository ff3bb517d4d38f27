#pragma once
// A body the physics step moves: dynamic bodies fall, take forces and are pushed out of what they
// touch; kinematic bodies go where game code puts them and push dynamic ones aside.
#include "engine/component.h"
#include "engine/math.h"
#include "engine/type_registry.h"

namespace engine {

class PhysicsWorld;

enum class ForceMode {
  Force,           // mass-scaled, spread over the step
  Acceleration,    // spread over the step, mass ignored
  Impulse,         // mass-scaled, at once
  VelocityChange,  // at once, mass ignored
};

// Bits of Rigidbody::constraints. Scene data writes the sum of the bits it wants, e.g. 112 to keep
// the body upright (all rotations frozen) or 126 to freeze everything.
namespace RigidbodyConstraints {
constexpr int None = 0;
constexpr int FreezePositionX = 2;
constexpr int FreezePositionY = 4;
constexpr int FreezePositionZ = 8;
constexpr int FreezeRotationX = 16;
constexpr int FreezeRotationY = 32;
constexpr int FreezeRotationZ = 64;
constexpr int FreezePosition = FreezePositionX | FreezePositionY | FreezePositionZ;
constexpr int FreezeRotation = FreezeRotationX | FreezeRotationY | FreezeRotationZ;
constexpr int FreezeAll = FreezePosition | FreezeRotation;
}  // namespace RigidbodyConstraints

class Rigidbody : public Component {
 public:
  static constexpr const char* kTypeName = "Rigidbody";

  float mass = 1;
  float drag = 0;  // per second, slows the velocity
  float angularDrag = 0.05f;
  bool useGravity = true;
  bool isKinematic = false;
  Vec3 velocity;
  Vec3 angularVelocity;  // radians per second, world axes
  int constraints = RigidbodyConstraints::None;
  // Accepted from scene data; poses are written at every fixed step, so these change nothing.
  int interpolation = 0;           // 0 none, 1 interpolate, 2 extrapolate
  int collisionDetectionMode = 0;  // 0 discrete, 1 continuous, 2 continuous dynamic, 3 speculative

  ~Rigidbody() override;
  void onEnable() override;
  void onDisable() override;

  void addForce(Vec3 force, ForceMode mode = ForceMode::Force);
  void addTorque(Vec3 torque, ForceMode mode = ForceMode::Force);
  // A push away from `position` that fades to nothing at `radius` (no fade when radius is 0);
  // `upwardsModifier` lifts the point of origin below the body, throwing it upwards.
  void addExplosionForce(float force, Vec3 position, float radius, float upwardsModifier = 0,
                         ForceMode mode = ForceMode::Force);
  // The pose the body takes at the next physics step.
  void movePosition(Vec3 p);
  void moveRotation(Quat r);
  Vec3 position() const;
  Quat rotation() const;
  bool frozen(int bit) const { return (constraints & bit) != 0; }
  float inverseMass() const { return isKinematic || mass <= 0 ? 0.f : 1.f / mass; }

  static void reflect(TypeBuilder<Rigidbody>& b) {
    b.field("mass", &Rigidbody::mass)
        .field("drag", &Rigidbody::drag)
        .field("angularDrag", &Rigidbody::angularDrag)
        .field("useGravity", &Rigidbody::useGravity)
        .field("isKinematic", &Rigidbody::isKinematic)
        .field("velocity", &Rigidbody::velocity)
        .field("angularVelocity", &Rigidbody::angularVelocity)
        .field("constraints", &Rigidbody::constraints)
        .field("interpolation", &Rigidbody::interpolation)
        .field("collisionDetectionMode", &Rigidbody::collisionDetectionMode);
  }

 private:
  friend class PhysicsWorld;
  PhysicsWorld* registeredIn_ = nullptr;
  int slot_ = -1;
  // Accumulated until the next step, as acceleration.
  Vec3 pendingAcceleration_;
  Vec3 pendingAngularAcceleration_;
  bool hasMoveTarget_ = false;
  bool hasRotateTarget_ = false;
  Vec3 moveTarget_;
  Quat rotateTarget_;
};

}  // namespace engine
