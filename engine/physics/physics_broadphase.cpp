// Physics step, stage 2: shapes follow their objects and the pairs that may touch are found.
#include <algorithm>

#include "engine/game_object.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/step_constants.h"
#include "engine/transform.h"

namespace engine {

using physics_step::kFastShare;

namespace {
// Below this many still shapes the tree is walked directly: a short walk costs less than a list
// kept per body.
constexpr size_t kListedTreeSize = 32;

float largestSide(const Aabb& b) {
  Vec3 side = b.hi - b.lo;
  return std::max({side.x, side.y, side.z});
}
}  // namespace

void PhysicsWorld::snapshot(Entry& e) const {
  e.poseVersion = e.c->transform().poseVersion();
  e.chain.clear();
  for (const Transform* t = &e.c->transform(); t; t = t->parent())
    e.chain.push_back({t, t->parent(), t->localPosition, t->localRotation, t->localScale});
  e.center = e.c->center;
  e.size = e.c->shapeSize();
}

bool PhysicsWorld::staticMoved(Entry& e) const {
  if (!(e.c->center == e.center) || !(e.c->shapeSize() == e.size)) return true;
  const uint64_t version = e.c->transform().poseVersion();
  if (version == e.poseVersion) return false;
  // Written to: moved only when a value along the chain differs (game code often writes a still
  // object's place again each frame).
  const Transform* t = &e.c->transform();
  for (const Link& link : e.chain) {
    if (t != link.t || t->parent() != link.parent || !(t->localPosition.get() == link.position) ||
        !(t->localRotation.get() == link.rotation) || !(t->localScale.get() == link.scale))
      return true;
    t = t->parent();
  }
  if (t) return true;
  e.poseVersion = version;
  return false;
}

// Which colliders ride on which body, for moving them together in the solver.
void PhysicsWorld::fillBuckets() {
  bucketStart_.assign(bodies_.size() + 1, 0);
  for (uint32_t s : order_)
    if (entries_[s].body >= 0) ++bucketStart_[static_cast<size_t>(entries_[s].body) + 1];
  for (size_t i = 1; i < bucketStart_.size(); ++i) bucketStart_[i] += bucketStart_[i - 1];
  bodySlots_.assign(bucketStart_.back(), 0);
  std::vector<uint32_t>& fill = bucketFill_;
  fill.assign(bucketStart_.begin(), bucketStart_.end() - 1);
  for (uint32_t s : order_)
    if (entries_[s].body >= 0) bodySlots_[fill[static_cast<size_t>(entries_[s].body)]++] = s;
  bucketsDirty_ = false;
}

// A crowd's colliders and their objects lie all over the heap: asking for the ones a few places
// ahead overlaps the waits for them (the collider first, then its object once its address is in).
void PhysicsWorld::prefetchCollider(size_t i) const {
  constexpr size_t kCollider = 16, kObject = 8;
  if (i + kCollider < order_.size()) __builtin_prefetch(entries_[order_[i + kCollider]].c);
  if (i + kObject < order_.size()) {
    const GameObject* go = &entries_[order_[i + kObject]].c->gameObject();
    __builtin_prefetch(go);
    __builtin_prefetch(&go->transform());
    __builtin_prefetch(reinterpret_cast<const char*>(&go->transform()) + 64);
  }
}

void PhysicsWorld::updateShapes() {
  if (bucketsDirty_) fillBuckets();
  for (Body& b : bodies_) b.fast = false;
  const bool ahead = order_.size() >= physics_step::kPrefetchFrom;
  for (size_t i = 0; i < order_.size(); ++i) {
    if (ahead) prefetchCollider(i);
    Entry& e = entries_[order_[i]];
    const uint32_t slot = order_[i];
    e.layer = e.c->gameObject().layer;
    e.trigger = e.c->isTrigger;
    e.friction = std::max(0.f, e.c->friction);
    if (e.body >= 0) {
      e.alive = e.c->alive();
      e.shape = e.c->worldShape();
      e.box = e.shape.aabb;
      e.known = true;
      Body& b = bodies_[static_cast<size_t>(e.body)];
      Vec3 moved = b.position - b.lastPosition;
      if (moved.length() > e.shape.minHalfExtent() * kFastShare) {
        b.fast = true;
        Aabb from = e.box;
        from.lo -= moved;
        from.hi -= moved;
        e.box = e.box.merged(from);
      }
      continue;
    }
    if (e.known && !staticMoved(e)) continue;
    bool wasKnown = e.known;
    e.shape = e.c->worldShape();
    e.box = e.shape.aabb;
    e.known = true;
    snapshot(e);
    if (!wasKnown) {
      treeDirty_ = true;
    } else if (!e.mobile) {
      // Moved by game code: from now on it is paired by the grid with the bodies.
      e.mobile = true;
      moving_.push_back(slot);
    }
  }
}

// A body keeps the still shapes around it, within a margin of its own size, and walks the tree
// again only once it has left that margin: a resting or slow body skips the walk.
void PhysicsWorld::listNear(Entry& e) {
  e.nearMargin = std::max(largestSide(e.box), 1e-3f);
  e.reach = e.box.grown(e.nearMargin);
  e.nearTree = treeBuilds_;
  e.near.clear();
  tree_.query(e.reach, [&](uint32_t s) { e.near.push_back(s); });
}

void PhysicsWorld::rebuildTree() {
  ++treeBuilds_;
  std::vector<StaticTree::Item> items;
  for (uint32_t slot : order_) {
    Entry& e = entries_[slot];
    e.inTree = e.body < 0 && !e.mobile && e.known;
    if (e.inTree) items.push_back({e.shape.aabb, slot});
  }
  tree_.build(std::move(items));
  treeDirty_ = false;
}

// ---------------------------------------------------------------- pairs

void PhysicsWorld::findPairs() {
  contacts_.clear();
  if (moving_.empty()) return;
  movingBoxes_.resize(moving_.size());
  for (size_t i = 0; i < moving_.size(); ++i) movingBoxes_[i] = entries_[moving_[i]].box;
  grid_.pairs(moving_, movingBoxes_, [this](uint32_t a, uint32_t b) { testPair(a, b); });
  for (uint32_t slot : moving_) {
    Entry& e = entries_[slot];
    if (e.body < 0) continue;
    auto still = [&](uint32_t s) {
      if (entries_[s].c && entries_[s].inTree && !entries_[s].mobile) testPair(slot, s);
    };
    if (tree_.size() < kListedTreeSize) {
      tree_.query(e.box, still);
      continue;
    }
    // Listed again too when the body's box has shrunk well below the margin it was listed with
    // (a body put back across the level is swept over the whole way for one step).
    if (e.nearTree != treeBuilds_ || !e.reach.contains(e.box) || e.nearMargin > 2 * largestSide(e.box)) listNear(e);
    // The tree's boxes are the still shapes' own: the same test, on a short list.
    for (uint32_t s : e.near)
      if (entries_[s].shape.aabb.overlaps(e.box)) still(s);
  }
  // Keys are unique, so sorting keys beside their places and moving each contact once gives the
  // same order as sorting the contacts themselves, without swapping whole contacts.
  sortKeys_.resize(contacts_.size());
  bool sorted = true;
  for (size_t i = 0; i < contacts_.size(); ++i) {
    sortKeys_[i] = {contacts_[i].key, static_cast<uint32_t>(i)};
    if (i > 0 && contacts_[i].key < contacts_[i - 1].key) sorted = false;
  }
  if (sorted) return;
  std::sort(sortKeys_.begin(), sortKeys_.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  sortedContacts_.resize(contacts_.size());
  for (size_t i = 0; i < sortKeys_.size(); ++i) sortedContacts_[i] = contacts_[sortKeys_[i].second];
  contacts_.swap(sortedContacts_);
}

}  // namespace engine
