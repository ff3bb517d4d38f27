#pragma once
#include <vector>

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

  Vec3 localPosition{};
  Quat localRotation{};
  Vec3 localScale = Vec3::one();

  Vec3 position() const;
  void setPosition(Vec3 world);
  Quat rotation() const;
  void setRotation(Quat world);
  Vec3 eulerAngles() const { return rotation().eulerAngles(); }
  void setEulerAngles(Vec3 deg) { setRotation(Quat::euler(deg)); }
  Vec3 localEulerAngles() const { return localRotation.eulerAngles(); }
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
  void rotate(Vec3 eulerDeg) { localRotation = localRotation * Quat::euler(eulerDeg); }

  int siblingIndex() const;

 private:
  friend class GameObject;
  friend class Scene;
  friend class World;
  void detachFromParent();

  GameObject* owner_;
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
};

}  // namespace engine
