/*
 * Keeps the registry of colliders and bodies, runs the stages of a step in order and answers ray
 * and sphere queries. Colliders live in reusable slots and are ordered by a lasting id, while
 * bodies sit in a packed array. Registering or removing something mostly just sets dirty flags;
 * refresh later turns them into the id order, the collider-to-body links and the list of moving
 * slots. Queries share this state with the step, and when a flag is set they call syncTransforms
 * first. They then search the static tree and the moving list separately.
 */
#include "engine/physics/physics_world.h"

#include <algorithm>

#include "engine/game_object.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/world.h"

namespace engine {

PhysicsWorld::PhysicsWorld(World& world) : world_(world) {}

PhysicsWorld::~PhysicsWorld() {
  // Components that outlive the world must not call back into it.
  for (Entry& e : entries_)
    if (e.c) e.c->registeredIn_ = nullptr;
  for (Body& b : bodies_) b.rb->registeredIn_ = nullptr;
}

// ---------------------------------------------------------------- registration

void PhysicsWorld::add(Collider& c) {
  if (c.registeredIn_) return;
  // The id survives disabling and enabling; 0 means none given yet. A collider switched off and on
  // between two steps keeps its contact keys, so a pair that still touches goes on as Stay.
  if (c.physicsId_ == 0) c.physicsId_ = nextId_++;
  uint32_t slot;
  if (!freeSlots_.empty()) {
    slot = freeSlots_.back();
    freeSlots_.pop_back();
    // Resetting the entry clears inTree, so an old tree item naming this slot is ignored until the
    // next rebuild.
    entries_[slot] = Entry{};
  } else {
    slot = static_cast<uint32_t>(entries_.size());
    entries_.emplace_back();
  }
  Entry& e = entries_[slot];
  e.c = &c;
  e.id = c.physicsId_;
  c.registeredIn_ = this;
  c.slot_ = static_cast<int>(slot);
  ++liveColliders_;
  orderDirty_ = bodiesDirty_ = true;
}

void PhysicsWorld::remove(Collider& c, bool destroyed) {
  if (c.registeredIn_ != this) return;
  uint32_t slot = static_cast<uint32_t>(c.slot_);
  Entry& e = entries_[slot];
  // Pairs it was part of end at the next step; a destroyed collider's partners hear nothing.
  removed_.push_back({e.id, Ref<Collider>(&c), destroyed});
  e.c = nullptr;
  freeSlots_.push_back(slot);
  c.registeredIn_ = nullptr;
  c.slot_ = -1;
  --liveColliders_;
  // Other colliders keep their bodies, so bodiesDirty_ stays as it is; rebuildOrder drops the slot
  // from moving_.
  orderDirty_ = true;
}

void PhysicsWorld::add(Rigidbody& b) {
  if (b.registeredIn_) return;
  b.registeredIn_ = this;
  b.slot_ = static_cast<int>(bodies_.size());
  Body body;
  body.rb = &b;
  // Starting both positions equal keeps the first step from taking the spawn point for a movement.
  body.position = body.lastPosition = b.transform().position();
  body.rotation = b.transform().rotation();
  bodies_.push_back(body);
  bodiesDirty_ = true;
}

void PhysicsWorld::remove(Rigidbody& b) {
  if (b.registeredIn_ != this) return;
  size_t slot = static_cast<size_t>(b.slot_);
  // The last body fills the gap: removing slot 1 of 4 moves body 3 into slot 1. Collider entries
  // still hold the old indices until resolveBodies runs, hence the flag below.
  if (slot + 1 != bodies_.size()) {
    bodies_[slot] = bodies_.back();
    bodies_[slot].rb->slot_ = static_cast<int>(slot);
  }
  bodies_.pop_back();
  b.registeredIn_ = nullptr;
  b.slot_ = -1;
  bodiesDirty_ = true;
}

void PhysicsWorld::rebuildOrder() {
  order_.clear();
  for (uint32_t s = 0; s < entries_.size(); ++s)
    if (entries_[s].c) order_.push_back(s);
  std::sort(order_.begin(), order_.end(), [this](uint32_t a, uint32_t b) { return entries_[a].id < entries_[b].id; });
  rank_.assign(entries_.size(), 0);
  // The inverse of order_: with order_ 4,0,2, rank_[4] is 0, rank_[0] is 1 and rank_[2] is 2.
  // Freed slots also read 0, so their rank means nothing.
  for (uint32_t r = 0; r < order_.size(); ++r) rank_[order_[r]] = r;
  moving_.erase(std::remove_if(moving_.begin(), moving_.end(), [this](uint32_t s) { return !entries_[s].c; }),
                moving_.end());
  orderDirty_ = false;
}

int PhysicsWorld::bodyOf(const Entry& e) const {
  Rigidbody* rb = e.c->gameObject().getComponentInParent<Rigidbody>();
  // A body found but not registered here makes the collider static; the search does not go on to a
  // body further up.
  return rb && rb->registeredIn_ == this ? rb->slot_ : -1;
}

void PhysicsWorld::resolveBodies() {
  // Which body each collider moves with; a collider that changes between static and moving
  // leaves or joins the static tree.
  for (uint32_t s : order_) {
    Entry& e = entries_[s];
    int body = bodyOf(e);
    if ((body >= 0) != (e.body >= 0) || !e.known) treeDirty_ = true;
    e.body = body;
  }
  moving_.clear();
  for (uint32_t s : order_)
    if (entries_[s].body >= 0 || entries_[s].mobile) moving_.push_back(s);
  bodiesDirty_ = false;
}

void PhysicsWorld::refresh() {
  if (orderDirty_ || bodiesDirty_) bucketsDirty_ = true;
  // The order comes first because resolveBodies walks order_.
  if (orderDirty_) rebuildOrder();
  if (bodiesDirty_) resolveBodies();
}

// ---------------------------------------------------------------- step

void PhysicsWorld::step(float dt) {
  if (dt <= 0) return;
  lastDt_ = dt;
  refresh();
  integrate(dt);
  // Sets treeDirty_ when it meets a new static shape, so the tree check has to follow it.
  updateShapes();
  if (treeDirty_) rebuildTree();
  findPairs();
  solve(dt);
  writeBack();
  collectEvents();
  deliverEvents();
}

void PhysicsWorld::syncTransforms() {
  refresh();
  // lastPosition is left alone, so the next step still sees the whole move.
  for (Body& b : bodies_) {
    b.position = b.rb->transform().position();
    b.rotation = b.rb->transform().rotation();
  }
  updateShapes();
  if (treeDirty_) rebuildTree();
}

// ---------------------------------------------------------------- queries

bool PhysicsWorld::raycast(Vec3 origin, Vec3 direction, RaycastHit& hit, float maxDistance, uint32_t layerMask,
                           bool hitTriggers) {
  Vec3 dir = direction.normalized();
  if (dir.sqrLength() == 0 || !(maxDistance > 0)) return false;
  // Colliders switched on since the last step have no shape yet.
  if (orderDirty_ || bodiesDirty_ || treeDirty_) syncTransforms();
  // Keeps the search limit finite when the default infinite distance is passed.
  float best = std::min(maxDistance, 1e30f);
  int bestSlot = -1;
  Vec3 bestNormal;
  auto consider = [&](uint32_t slot) {
    const Entry& e = entries_[slot];
    // The mask holds one bit per layer: with bit 2 cleared, a collider on layer 2 is skipped.
    if (!e.c || !e.known || !(layerMask >> e.layer & 1u) || (e.trigger && !hitTriggers)) return;
    float d;
    Vec3 n;
    if (!raycastShape(e.shape, origin, dir, best, d, n)) return;
    // Equal distances go to the lower id, so the result does not depend on the order of the
    // search.
    if (bestSlot < 0 || d < best || (d == best && e.id < entries_[static_cast<size_t>(bestSlot)].id)) {
      best = d;
      bestSlot = static_cast<int>(slot);
      bestNormal = n;
    }
  };
  tree_.raycast(origin, dir, best, [&](uint32_t slot) {
    if (entries_[slot].inTree && !entries_[slot].mobile) consider(slot);
    // Returning the shortened distance lets the tree search narrow as hits are found.
    return best;
  });
  for (uint32_t slot : moving_) consider(slot);
  if (bestSlot < 0) return false;
  const Entry& e = entries_[static_cast<size_t>(bestSlot)];
  hit.collider = e.c;
  hit.rigidbody = e.body >= 0 ? bodies_[static_cast<size_t>(e.body)].rb : nullptr;
  hit.distance = best;
  hit.point = origin + dir * best;
  hit.normal = bestNormal;
  return true;
}

std::vector<Collider*> PhysicsWorld::overlapSphere(Vec3 center, float radius, uint32_t layerMask, bool hitTriggers) {
  if (orderDirty_ || bodiesDirty_ || treeDirty_) syncTransforms();
  WorldShape probe = WorldShape::sphere(center, std::fabs(radius));
  std::vector<uint32_t> found;
  auto consider = [&](uint32_t slot) {
    const Entry& e = entries_[slot];
    if (!e.c || !e.known || !(layerMask >> e.layer & 1u) || (e.trigger && !hitTriggers)) return;
    if (penetrate(e.shape, probe).depth >= 0) found.push_back(slot);
  };
  tree_.query(probe.aabb, [&](uint32_t slot) {
    if (entries_[slot].inTree && !entries_[slot].mobile) consider(slot);
  });
  // A fast body's box also covers its path, so this is a coarse filter; consider then tests the
  // shape where it is now.
  for (uint32_t slot : moving_)
    if (entries_[slot].box.overlaps(probe.aabb)) consider(slot);
  std::sort(found.begin(), found.end(), [this](uint32_t a, uint32_t b) { return entries_[a].id < entries_[b].id; });
  std::vector<Collider*> out;
  for (uint32_t s : found) out.push_back(entries_[s].c);
  return out;
}

Transform& RaycastHit::transform() const { return collider->transform(); }

}  // namespace engine
