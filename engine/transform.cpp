/*
 * Derives world poses from local ones by following the parent links, and turns world values back
 * into local fields. A child's position and rotation are cached under keys made of version counts,
 * so a change on an ancestor needs no notice to its descendants: their next read finds a different
 * key. Scale and point conversions are worked out through the chain on each call.
 */
#include "engine/transform.h"

#include <algorithm>

namespace engine {

uint64_t Transform::poseVersion() const {
  uint64_t v = 0;
  for (const Transform* t = this; t; t = t->parent_) v += t->ownVersion();
  return v;
}

// Counts only grow, and a relink lifts this transform's own count past the whole chain's old
// count, so the sum seen through the new chain is larger than any seen through the old one.
void Transform::relinked(uint64_t versionBefore) { relinks_ += versionBefore - ownVersion() + 1; }

void Transform::detachFromParent() {
  if (!parent_) return;
  uint64_t before = poseVersion();
  auto& sib = parent_->children_;
  sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
  parent_ = nullptr;
  // With an own count of 5 under a parent at 10, before is 15; relinked adds 15 - 5 + 1 = 11,
  // leaving 16 without a parent.
  relinked(before);
}

void Transform::setParent(Transform* parent, bool worldPositionStays) {
  // A parent taken from this transform's own subtree would close a loop, and the walks up parent_
  // would not end.
  if (parent == parent_ || parent == this || (parent && parent->isChildOf(this))) return;
  // The world pose has to be read before detaching, while the old parent still shapes it.
  Vec3 wp = position();
  Quat wr = rotation();
  Vec3 ws = lossyScale();
  detachFromParent();
  uint64_t before = poseVersion();
  parent_ = parent;
  if (parent_) parent_->children_.push_back(this);
  relinked(before);
  if (worldPositionStays) {
    setPosition(wp);
    setRotation(wr);
    Vec3 ps = parent_ ? parent_->lossyScale() : Vec3::one();
    auto safe = [](float a, float b) { return std::fabs(b) > 1e-12f ? a / b : a; };
    // A world scale of 6 under a parent of 2 becomes 3 locally; where the parent's axis is about
    // zero, the world value is kept undivided.
    localScale = Vec3{safe(ws.x, ps.x), safe(ws.y, ps.y), safe(ws.z, ps.z)};
  }
}

bool Transform::isChildOf(const Transform* other) const {
  // The walk starts at this, so a transform counts as a child of itself.
  for (const Transform* t = this; t; t = t->parent_)
    if (t == other) return true;
  return false;
}

Transform* Transform::root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return t;
}

Vec3 Transform::position() const {
  // Roots must leave here, since positionKey reads through parent_.
  if (!parent_) return localPosition;
  uint64_t key = positionKey();
  if (key != positionKey_) {
    cachedPosition_ = parent_->transformPoint(localPosition);
    positionKey_ = key;
  }
  return cachedPosition_;
}

void Transform::setPosition(Vec3 world) { localPosition = parent_ ? parent_->inverseTransformPoint(world) : world; }

Quat Transform::rotation() const {
  if (!parent_) return localRotation;
  uint64_t key = rotationKey();
  if (key != rotationKey_) {
    cachedRotation_ = parent_->rotation() * localRotation.get();
    rotationKey_ = key;
  }
  return cachedRotation_;
}

void Transform::setRotation(Quat world) {
  localRotation = parent_ ? (parent_->rotation().inverse() * world).normalized() : world;
}

Vec3 Transform::lossyScale() const { return parent_ ? scaled(parent_->lossyScale(), localScale) : localScale; }

Vec3 Transform::transformPoint(Vec3 local) const {
  // Scale, then rotation, then offset: with scale 2, no rotation and position (5,0,0), local
  // (1,0,0) gives (7,0,0). inverseTransformPoint undoes these in reverse, starting from the
  // outermost ancestor.
  Vec3 p = localPosition.get() + localRotation.get() * scaled(localScale, local);
  return parent_ ? parent_->transformPoint(p) : p;
}

Vec3 Transform::inverseTransformPoint(Vec3 world) const {
  Vec3 p = parent_ ? parent_->inverseTransformPoint(world) : world;
  Vec3 r = localRotation->inverse() * (p - localPosition.get());
  // An axis scaled to about zero cannot be undone, so it gives 0.
  auto safe = [](float a, float b) { return std::fabs(b) > 1e-12f ? a / b : 0.f; };
  return {safe(r.x, localScale->x), safe(r.y, localScale->y), safe(r.z, localScale->z)};
}

int Transform::siblingIndex() const {
  if (!parent_) return 0;
  auto& sib = parent_->children_;
  return static_cast<int>(std::find(sib.begin(), sib.end(), this) - sib.begin());
}

}  // namespace engine
