#pragma once
#include <cstdint>
#include <vector>

#include "engine/counted.h"
#include "engine/math.h"

namespace engine {

class GameObject;

// Local pose plus the parent/child links; world pose is derived on demand.
class Transform {
 public:
  explicit Transform(GameObject* owner) : owner_(owner) {}

  GameObject& gameObject() const { return *owner_; }
  Transform* parent() const { return parent_; }
  const std::vector<Transform*>& children() const { return children_; }
  int childCount() const { return static_cast<int>(children_.size()); }
  Transform* child(int i) const { return children_.at(static_cast<size_t>(i)); }
  // Keeps the world pose when worldPositionStays, like a re-parent in an editor.
  void setParent(Transform* parent, bool worldPositionStays = true);
  bool isChildOf(const Transform* other) const;
  Transform* root();

  Counted<Vec3> localPosition{Vec3{}};
  Counted<Quat> localRotation{Quat{}};
  Counted<Vec3> localScale{Vec3::one()};

  // Grows whenever this transform's world pose may have changed: a local field written here or
  // on an ancestor, or the parent chain relinked. Equal counts mean the same world pose.
  uint64_t poseVersion() const;

  Vec3 position() const;
  void setPosition(Vec3 world);
  Quat rotation() const;
  void setRotation(Quat world);
  Vec3 eulerAngles() const { return rotation().eulerAngles(); }
  void setEulerAngles(Vec3 deg) { setRotation(Quat::euler(deg)); }
  Vec3 localEulerAngles() const { return localRotation->eulerAngles(); }
  void setLocalEulerAngles(Vec3 deg) { localRotation = Quat::euler(deg); }
  Vec3 lossyScale() const;

  Vec3 forward() const { return rotation() * Vec3::forward(); }
  Vec3 right() const { return rotation() * Vec3::right(); }
  Vec3 up() const { return rotation() * Vec3::up(); }

  Vec3 transformPoint(Vec3 local) const;
  Vec3 inverseTransformPoint(Vec3 world) const;
  Vec3 transformDirection(Vec3 local) const { return rotation() * local; }
  Vec3 inverseTransformDirection(Vec3 world) const { return rotation().inverse() * world; }

  void translate(Vec3 delta) { setPosition(position() + delta); }
  void rotate(Vec3 eulerDeg) { localRotation = localRotation.get() * Quat::euler(eulerDeg); }

  int siblingIndex() const;

 private:
  friend class GameObject;
  friend class Scene;
  friend class World;
  void detachFromParent();
  void relinked(uint64_t versionBefore);
  uint64_t ownVersion() const {
    return localPosition.writes() + localRotation.writes() + localScale.writes() + relinks_;
  }

  // A child's world position and rotation, each kept with the count it was worked out at: the
  // parent's pose version plus this transform's relinks and its own local field's writes. All
  // only grow (a relink lifts relinks_ past the old chain's total), so an equal count means the
  // same value. Kept apart, so moving an object does not make its rotation be worked out again.
  uint64_t positionKey() const { return parent_->poseVersion() + relinks_ + localPosition.writes(); }
  uint64_t rotationKey() const { return parent_->poseVersion() + relinks_ + localRotation.writes(); }

  GameObject* owner_;
  uint64_t relinks_ = 0;
  mutable uint64_t positionKey_ = ~uint64_t{0};
  mutable uint64_t rotationKey_ = ~uint64_t{0};
  mutable Vec3 cachedPosition_;
  mutable Quat cachedRotation_;
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
};

}  // namespace engine
