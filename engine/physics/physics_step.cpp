// The stages of one physics step, in the order PhysicsWorld::step runs them.
#include <algorithm>
#include <cmath>

#include "engine/game_object.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/transform.h"
#include "engine/world.h"

namespace engine {

namespace {

// Upper bound on the solver's sweeps over the contacts; solve stops sooner once a pass pushes
// nothing. More than one can be needed because pushing a body out of one shape may drive it into
// another.
constexpr int kSolverPasses = 4;
// Overlap left alone, so resting contacts are not jittered by rounding.
constexpr float kSlop = 1e-5f;
// A body is "fast" when it moves further in one step than this share of its smallest extent.
constexpr float kFastShare = 0.5f;

// Clears the components along frozen axes. Integrated velocity, solver pushes and velocity changes
// pass through here, so a contact cannot shove a body along an axis it is frozen on.
Vec3 keepFree(Vec3 v, const Rigidbody& rb) {
  if (rb.frozen(RigidbodyConstraints::FreezePositionX)) v.x = 0;
  if (rb.frozen(RigidbodyConstraints::FreezePositionY)) v.y = 0;
  if (rb.frozen(RigidbodyConstraints::FreezePositionZ)) v.z = 0;
  return v;
}

Vec3 keepFreeRotation(Vec3 w, const Rigidbody& rb) {
  if (rb.frozen(RigidbodyConstraints::FreezeRotationX)) w.x = 0;
  if (rb.frozen(RigidbodyConstraints::FreezeRotationY)) w.y = 0;
  if (rb.frozen(RigidbodyConstraints::FreezeRotationZ)) w.z = 0;
  return w;
}

// Signed overlap along axis i: positive is the shared length, negative the gap. Spans 0..2 and
// 1.5..3 give 0.5; spans 0..2 and 3..4 give -1.
float overlapOn(const Aabb& a, const Aabb& b, int i) { return std::min(a.hi[i], b.hi[i]) - std::max(a.lo[i], b.lo[i]); }

}  // namespace

// ---------------------------------------------------------------- bodies

void PhysicsWorld::integrate(float dt) {
  for (Body& b : bodies_) {
    Rigidbody& rb = *b.rb;
    Transform& t = rb.transform();
    b.dynamic = !rb.isKinematic;
    // lastPosition still holds where writeBack left the body, so a move by game code since then
    // counts as movement in this step.
    b.position = t.position();
    b.rotation = t.rotation();
    b.correction = {};
    if (rb.hasMoveTarget_) b.position = rb.moveTarget_;
    if (rb.hasRotateTarget_) b.rotation = rb.rotateTarget_;
    if (b.dynamic) {
      Vec3 acc = rb.pendingAcceleration_ + (rb.useGravity ? gravity_ : Vec3{});
      // Velocity is updated before position. Drag divides instead of subtracting, so even a huge
      // drag slows a body towards zero without reversing it: speed 10, drag 1 and dt 0.02 give 10
      // / 1.02, about 9.8.
      Vec3 v = (rb.velocity + acc * dt) * (1.f / (1.f + std::max(0.f, rb.drag) * dt));
      rb.velocity = keepFree(v, rb);
      b.position += rb.velocity * dt;
      Vec3 w = (rb.angularVelocity + rb.pendingAngularAcceleration_ * dt) *
               (1.f / (1.f + std::max(0.f, rb.angularDrag) * dt));
      rb.angularVelocity = keepFreeRotation(w, rb);
      float speed = rb.angularVelocity.length();
      // Angular velocity is in radians per second, and 57.29578 converts to degrees. Tiny speeds
      // are skipped because their axis has no dependable direction, and a rotate target takes
      // precedence over the spin.
      if (speed > 1e-6f && !rb.hasRotateTarget_)
        b.rotation = (Quat::angleAxis(speed * dt * 57.29578f, rb.angularVelocity) * b.rotation).normalized();
      b.velocity = rb.velocity;
    } else {
      // A kinematic body's velocity is measured from how far it was moved: 0.1 units in a step of
      // 0.02 s gives 5 per second. step has already refused dt <= 0, so the divisor is not zero.
      b.velocity = (b.position - b.lastPosition) / dt;
    }
    // Accelerations and targets last for one step. They are cleared for kinematic bodies too, so
    // nothing piles up to be released when such a body turns dynamic.
    rb.pendingAcceleration_ = rb.pendingAngularAcceleration_ = {};
    rb.hasMoveTarget_ = rb.hasRotateTarget_ = false;
    if (!(t.position() == b.position)) t.setPosition(b.position);
    if (!(t.rotation() == b.rotation)) t.setRotation(b.rotation);
  }
}

// Displacement since the end of the last step, including what the solver has pushed so far, so the
// result can change from one contact to the next. Static colliders (-1) report none.
Vec3 PhysicsWorld::movement(int body) const {
  if (body < 0) return {};
  const Body& b = bodies_[static_cast<size_t>(body)];
  return b.position + b.correction - b.lastPosition;
}

// Shifts the body's collider shapes in place, so the next contact in the same solver pass already
// sees the new position. The Transform waits for writeBack, which applies the summed correction.
void PhysicsWorld::moveBody(int body, Vec3 d) {
  if (body < 0) return;
  Body& b = bodies_[static_cast<size_t>(body)];
  d = keepFree(d, *b.rb);
  b.correction += d;
  for (uint32_t i = bucketStart_[static_cast<size_t>(body)]; i < bucketStart_[static_cast<size_t>(body) + 1]; ++i) {
    Entry& e = entries_[bodySlots_[i]];
    e.shape.translate(d);
    e.box.lo += d;
    e.box.hi += d;
  }
}

// Static and kinematic sides are left alone. The Body copy is updated together with the Rigidbody
// because velocityOf reads the copy for later contacts and for events.
void PhysicsWorld::changeVelocity(int body, Vec3 dv) {
  if (!dynamicBody(body)) return;
  Body& b = bodies_[static_cast<size_t>(body)];
  b.rb->velocity = keepFree(b.rb->velocity + dv, *b.rb);
  b.velocity = b.rb->velocity;
}

void PhysicsWorld::writeBack() {
  for (Body& b : bodies_) {
    // integrate has already written the uncorrected pose, so a second write is needed just for
    // bodies the solver pushed.
    if (b.dynamic && !(b.correction == Vec3{})) {
      b.position += b.correction;
      b.rb->transform().setPosition(b.position);
    }
    b.lastPosition = b.position;
  }
}

// ---------------------------------------------------------------- shapes

void PhysicsWorld::snapshot(Entry& e) const {
  // Ancestors are recorded up to the root because moving a parent moves the collider while its own
  // local fields stay the same.
  e.chain.clear();
  for (const Transform* t = &e.c->transform(); t; t = t->parent())
    e.chain.push_back({t, t->parent(), t->localPosition, t->localRotation, t->localScale});
  e.center = e.c->center;
  e.size = e.c->shapeSize();
}

bool PhysicsWorld::staticMoved(Entry& e) const {
  const Transform* t = &e.c->transform();
  // Recorded pointers are compared but not followed, so a recorded transform may be gone by now.
  // The test on t comes first, which ends the check before a null t is dereferenced.
  for (const Link& link : e.chain) {
    if (t != link.t || t->parent() != link.parent || !(t->localPosition == link.position) ||
        !(t->localRotation == link.rotation) || !(t->localScale == link.scale))
      return true;
    t = t->parent();
  }
  // An entry that was never snapshotted has an empty chain and lands here, so it counts as moved.
  if (t) return true;
  return !(e.c->center == e.center) || !(e.c->shapeSize() == e.size);
}

void PhysicsWorld::updateShapes() {
  // Which colliders ride on which body, for moving them together in the solver.
  bucketStart_.assign(bodies_.size() + 1, 0);
  // A counting sort: sizes are counted one place to the right, then summed into start offsets.
  // Bodies with 2, 0 and 1 colliders give 0,2,0,1 and then 0,2,2,3, so body 1's range 2..2 is
  // empty.
  for (uint32_t s : order_)
    if (entries_[s].body >= 0) ++bucketStart_[static_cast<size_t>(entries_[s].body) + 1];
  for (size_t i = 1; i < bucketStart_.size(); ++i) bucketStart_[i] += bucketStart_[i - 1];
  bodySlots_.assign(bucketStart_.back(), 0);
  // Write cursors, one per body, advanced in a copy so that bucketStart_ keeps the range starts
  // moveBody relies on.
  std::vector<uint32_t> fill(bucketStart_.begin(), bucketStart_.end() - 1);
  for (uint32_t s : order_)
    if (entries_[s].body >= 0) bodySlots_[fill[static_cast<size_t>(entries_[s].body)]++] = s;

  for (Body& b : bodies_) b.fast = false;
  for (uint32_t slot : order_) {
    Entry& e = entries_[slot];
    // These fields are reread for static colliders too, so game code can change them without
    // telling the world.
    e.layer = e.c->gameObject().layer;
    e.trigger = e.c->isTrigger;
    e.friction = std::max(0.f, e.c->friction);
    if (e.body >= 0) {
      e.shape = e.c->worldShape();
      e.box = e.shape.aabb;
      e.known = true;
      Body& b = bodies_[static_cast<size_t>(e.body)];
      Vec3 moved = b.position - b.lastPosition;
      // With a smallest half extent of 0.5 the limit is 0.25, so a move of 0.3 makes the body
      // fast. The broadphase box then covers both the start and the end of the path, while the
      // shape itself stays at the end.
      if (moved.length() > e.shape.minHalfExtent() * kFastShare) {
        b.fast = true;
        Aabb from = e.box;
        from.lo -= moved;
        from.hi -= moved;
        e.box = e.box.merged(from);
      }
      continue;
    }
    // A static collider whose transform chain and shape fields are unchanged keeps its shape, box
    // and place in the tree.
    if (e.known && !staticMoved(e)) continue;
    bool wasKnown = e.known;
    e.shape = e.c->worldShape();
    e.box = e.shape.aabb;
    e.known = true;
    snapshot(e);
    if (!wasKnown) {
      // A first-time shape is not in the tree yet. The flag is raised here because the callers
      // check it right after updateShapes, so the collider is found in the same step.
      treeDirty_ = true;
    } else if (!e.mobile) {
      // Moved by game code: from now on it is paired by the sweep with the bodies.
      e.mobile = true;
      // The tree still holds the old box, but lookups skip mobile slots, so no rebuild is needed.
      // The test on mobile above keeps the slot from being listed twice.
      moving_.push_back(slot);
    }
  }
}

void PhysicsWorld::rebuildTree() {
  std::vector<StaticTree::Item> items;
  for (uint32_t slot : order_) {
    Entry& e = entries_[slot];
    // Needs updateShapes to have run, since known is set there. Assigning the flag for each live
    // slot also clears it on colliders that gained a body or turned mobile.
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
  // Sweep along the axis where the moving shapes spread the most.
  Vec3 mean, spread;
  for (uint32_t s : moving_) mean += (entries_[s].box.lo + entries_[s].box.hi) * 0.5f;
  mean = mean / static_cast<float>(moving_.size());
  for (uint32_t s : moving_) {
    Vec3 d = (entries_[s].box.lo + entries_[s].box.hi) * 0.5f - mean;
    // Summed squares per axis serve as the variance; dividing by the count would not change which
    // axis is largest.
    spread += scaled(d, d);
  }
  sweepAxis_ = spread.x >= spread.y && spread.x >= spread.z ? 0 : (spread.y >= spread.z ? 1 : 2);
  const int axis = sweepAxis_;
  // Insertion sort: the order changes little from one step to the next, so this is near linear.
  sweepKeys_.resize(moving_.size());
  for (size_t i = 0; i < moving_.size(); ++i) sweepKeys_[i] = entries_[moving_[i]].box.lo[axis];
  for (size_t i = 1; i < moving_.size(); ++i) {
    float key = sweepKeys_[i];
    uint32_t slot = moving_[i];
    size_t j = i;
    // moving_ is permuted along with its keys and keeps that order for the next step. The strict
    // comparison leaves equal keys in their earlier order.
    for (; j > 0 && sweepKeys_[j - 1] > key; --j) {
      sweepKeys_[j] = sweepKeys_[j - 1];
      moving_[j] = moving_[j - 1];
    }
    sweepKeys_[j] = key;
    moving_[j] = slot;
  }
  for (size_t i = 0; i < moving_.size(); ++i) {
    const Aabb& box = entries_[moving_[i]].box;
    for (size_t j = i + 1; j < moving_.size(); ++j) {
      // Keys ascend, so once one box starts beyond this one's end, the rest do too. For a box
      // spanning 0..2 and later keys 1, 2 and 3, the first two are checked and the loop stops at
      // 3.
      if (sweepKeys_[j] > box.hi[axis]) break;
      const Aabb& other = entries_[moving_[j]].box;
      if (box.overlaps(other)) testPair(moving_[i], moving_[j]);
    }
  }
  for (uint32_t slot : moving_) {
    // A moved static collider has no body, and two colliders without bodies can form no pair, so
    // asking the tree would be wasted.
    if (entries_[slot].body < 0) continue;
    tree_.query(entries_[slot].box, [&](uint32_t s) {
      // The tree can still list slots that were freed or turned mobile since it was built. Mobile
      // ones were already paired by the sweep, and testing them again would record the contact
      // twice.
      if (entries_[s].c && entries_[s].inTree && !entries_[s].mobile) testPair(slot, s);
    });
  }
  // collectEvents merges this list with the previous step's and needs both in ascending key order.
  // It also fixes the order in which the solver handles contacts.
  std::sort(contacts_.begin(), contacts_.end(), [](const Contact& a, const Contact& b) { return a.key < b.key; });
}

// A fast body checked at points along its path, so it cannot skip over a thin shape.
bool PhysicsWorld::sweptTouch(const Entry& a, const Entry& b, Penetration& p) const {
  Vec3 moveA = a.body >= 0 && bodies_[static_cast<size_t>(a.body)].fast ? movement(a.body) : Vec3{};
  Vec3 moveB = b.body >= 0 && bodies_[static_cast<size_t>(b.body)].fast ? movement(b.body) : Vec3{};
  Vec3 rel = moveA - moveB;
  // Samples lie at most half the smaller half extent apart, unless the cap of 256 cuts in. Half
  // extents 0.5 and 0.25 give a reach of 0.125, so a relative move of 1 takes 8 samples.
  float reach = std::max(1e-4f, std::min(a.shape.minHalfExtent(), b.shape.minHalfExtent()) * kFastShare);
  int samples = std::min(256, static_cast<int>(std::ceil(rel.length() / reach)));
  for (int k = 1; k <= samples; ++k) {
    // Both shapes are drawn back by the same fraction, so they are compared at the same moment.
    // With 8 samples it runs from 8/9 down to 1/9; the end pose itself was already tested by
    // testPair.
    float back = 1.f - static_cast<float>(k) / static_cast<float>(samples + 1);
    p = penetrate(a.shape.translated(-moveA * back), b.shape.translated(-moveB * back));
    if (p.depth >= 0) return true;
  }
  return false;
}

void PhysicsWorld::testPair(uint32_t ia, uint32_t ib) {
  const Entry& a = entries_[ia];
  const Entry& b = entries_[ib];
  if (!a.c || !b.c || !a.known || !b.known || !a.c->alive() || !b.c->alive()) return;
  if (a.body >= 0 && a.body == b.body) return;
  if (!layers_.collide(a.layer, b.layer)) return;
  bool trigger = a.trigger || b.trigger;
  // Without this test two moved static colliders, which the sweep does bring together, would
  // become a contact.
  if (trigger ? (a.body < 0 && b.body < 0) : (!dynamicBody(a.body) && !dynamicBody(b.body))) return;
  Penetration p = penetrate(a.shape, b.shape);
  // A depth of exactly 0 is touching and counts as a contact.
  if (p.depth < 0) {
    bool fast = (a.body >= 0 && bodies_[static_cast<size_t>(a.body)].fast) ||
                (b.body >= 0 && bodies_[static_cast<size_t>(b.body)].fast);
    // Solid pairs are only swept for the event: the solver works on where the shapes end up.
    if (!fast || !sweptTouch(a, b, p)) return;
  }
  Contact c;
  c.trigger = trigger;
  // Ordering by id makes the key independent of the argument order: ids 3 and 7 give 3 << 32 | 7
  // either way. The normal is flipped along with the swap so it still points from b towards a.
  bool aFirst = a.id < b.id;
  c.a = aFirst ? ia : ib;
  c.b = aFirst ? ib : ia;
  c.key = static_cast<uint64_t>(entries_[c.a].id) << 32 | entries_[c.b].id;
  c.geometry.point = p.point;
  c.geometry.normal = aFirst ? p.normal : -p.normal;
  c.geometry.depth = p.depth;
  contacts_.push_back(c);
}

// ---------------------------------------------------------------- solver

// How to push a out of b. For two upright boxes the push goes along an axis on which they were
// still apart before this step's motion: a box sliding over the seam between two ground boxes
// is lifted, not thrown back against the edge of the next one.
Penetration PhysicsWorld::separation(const Entry& a, const Entry& b) const {
  bool boxes = a.shape.kind == WorldShape::Kind::Box && b.shape.kind == WorldShape::Kind::Box &&
               a.shape.axisAligned && b.shape.axisAligned;
  if (!boxes) return penetrate(a.shape, b.shape);
  // Motion is taken relative to b, so b's box can stay put while a's is drawn back to where it was
  // before the step.
  Vec3 rel = movement(a.body) - movement(b.body);
  Aabb before = a.shape.aabb;
  before.lo -= rel;
  before.hi -= rel;
  Penetration p;
  int best = -1;
  bool bestEntered = false;
  Vec3 lo, hi;
  for (int i = 0; i < 3; ++i) {
    float now = overlapOn(a.shape.aabb, b.shape.aabb, i);
    bool entered = overlapOn(before, b.shape.aabb, i) <= kSlop * 10;
    // An axis entered during this step beats one that already overlapped; among equals the smaller
    // overlap wins. With overlaps now x 0.002, y 0.004 and before x 0.001, y 0, the smallest is x,
    // but y is chosen and the box is lifted.
    if (best < 0 || (entered && !bestEntered) || (entered == bestEntered && now < p.depth)) {
      best = i;
      bestEntered = entered;
      p.depth = now;
    }
    lo[i] = std::max(a.shape.aabb.lo[i], b.shape.aabb.lo[i]);
    hi[i] = std::min(a.shape.aabb.hi[i], b.shape.aabb.hi[i]);
  }
  Vec3 n;
  // The push goes against the motion that caused the overlap, even if a's centre has already
  // passed b's: falling (rel.y < 0) gives an upward normal. Without clear motion on the axis, the
  // centres decide the side.
  if (bestEntered && std::fabs(rel[best]) > 1e-7f)
    n[best] = rel[best] > 0 ? -1.f : 1.f;
  else
    n[best] = a.shape.center[best] >= b.shape.center[best] ? 1.f : -1.f;
  p.normal = n;
  p.point = (lo + hi) * 0.5f;
  return p;
}

void PhysicsWorld::solve(float dt) {
  std::vector<size_t> solids;
  for (size_t i = 0; i < contacts_.size(); ++i)
    if (!contacts_[i].trigger) solids.push_back(i);
  if (solids.empty()) return;
  // Static and kinematic bodies weigh in with inverse mass 0, so they take no share of a push.
  auto weight = [this](int body) { return dynamicBody(body) ? bodies_[static_cast<size_t>(body)].rb->inverseMass() : 0.f; };
  for (int pass = 0; pass < kSolverPasses; ++pass) {
    bool pushed = false;
    for (size_t ci : solids) {
      Contact& c = contacts_[ci];
      const Entry& a = entries_[c.a];
      const Entry& b = entries_[c.b];
      Penetration p = separation(a, b);
      // Recomputed in each pass, since earlier pushes may have moved either shape. The first
      // pass's values are the ones kept for the events, before this contact's own push removes the
      // overlap.
      if (pass == 0) {
        c.geometry.point = p.point;
        c.geometry.normal = p.normal;
        c.geometry.depth = p.depth;
      }
      if (p.depth <= kSlop) continue;
      float wa = weight(a.body), wb = weight(b.body);
      if (wa + wb <= 0) {
        // Massless dynamic bodies still get pushed out by what they hit.
        wa = dynamicBody(a.body) ? 1.f : 0.f;
        wb = dynamicBody(b.body) ? 1.f : 0.f;
        if (wa + wb <= 0) continue;
      }
      // Shares follow inverse mass and add up to 1. Masses 1 and 3 give 0.75 and 0.25, so an
      // overlap of 0.4 moves the lighter body 0.3 and the heavier one 0.1 the other way.
      float shareA = wa / (wa + wb), shareB = wb / (wa + wb);
      int bodyA = a.body, bodyB = b.body;
      moveBody(bodyA, p.normal * (p.depth * shareA));
      moveBody(bodyB, p.normal * (-p.depth * shareB));
      pushed = true;
      // Take away the approach speed along the normal, and as much sliding speed as friction
      // allows for that push (Coulomb: at most friction x the normal change).
      Vec3 va = velocityOf(bodyA), vb = velocityOf(bodyB);
      Vec3 rel = va - vb;
      float approach = dot(rel, p.normal);
      // The normal points from b to a, so a negative value means closing in. Bodies already moving
      // apart keep their velocity.
      if (approach < 0) {
        Vec3 change = p.normal * (-approach);
        Vec3 slide = rel - p.normal * approach;
        float slideSpeed = slide.length();
        float grip = (a.friction + b.friction) * 0.5f * -approach;
        // With rel (3,-2,0), normal (0,1,0) and mean friction 0.5, approach is -2 and grip is 1,
        // so change becomes (-1,2,0) and a slide of 2 remains. Capping grip at the slide speed
        // lets friction stop a slide but not reverse it.
        if (slideSpeed > 1e-7f && grip > 0) change -= slide * (std::min(grip, slideSpeed) / slideSpeed);
        changeVelocity(bodyA, change * shareA);
        changeVelocity(bodyB, change * -shareB);
      }
    }
    if (!pushed) break;
  }
  (void)dt;
}

// ---------------------------------------------------------------- events

Vec3 PhysicsWorld::velocityOf(int body) const {
  return body >= 0 ? bodies_[static_cast<size_t>(body)].velocity : Vec3{};
}

Rigidbody* PhysicsWorld::rigidbodyOf(int body) const {
  return body >= 0 ? bodies_[static_cast<size_t>(body)].rb : nullptr;
}

// The collider with that id if it can still be told anything; `destroyed` when it went with
// its object.
Collider* PhysicsWorld::colliderById(uint32_t id, bool& destroyed) const {
  destroyed = false;
  // The search works because order_ is sorted by id. When orderDirty_ is set its slots may be
  // freed or reused, so the result is ignored.
  auto it = std::lower_bound(order_.begin(), order_.end(), id,
                             [this](uint32_t slot, uint32_t v) { return entries_[slot].id < v; });
  if (!orderDirty_ && it != order_.end() && entries_[*it].id == id && entries_[*it].c) {
    Collider* c = entries_[*it].c;
    destroyed = !c->alive();
    return destroyed ? nullptr : c;
  }
  // A collider that was merely disabled is still found here, so its pairs can end with an exit.
  for (const Removed& r : removed_)
    if (r.id == id) {
      destroyed = r.destroyed || !r.ref.valid();
      return destroyed ? nullptr : r.ref.get();
    }
  // Live but registered since the order was built (re-enabled in a callback).
  for (const Entry& e : entries_)
    if (e.c && e.id == id) return e.c->alive() ? e.c : nullptr;
  return nullptr;
}

void PhysicsWorld::collectEvents() {
  events_.clear();
  // For an ended pair the slots in c may belong to other colliders by now, so its bodies are asked
  // from the colliders instead of being looked up in entries_.
  auto makeEvent = [this](Phase phase, const Contact& c, Collider* a, Collider* b, bool live) {
    Event ev{phase, c.trigger, a, b, nullptr, nullptr, c.geometry};
    if (live) {
      int ba = entries_[c.a].body, bb = entries_[c.b].body;
      ev.bodyA = rigidbodyOf(ba);
      ev.bodyB = rigidbodyOf(bb);
      ev.geometry.velocityA = velocityOf(ba);
      ev.geometry.velocityB = velocityOf(bb);
    } else {
      ev.bodyA = a->attachedRigidbody();
      ev.bodyB = b->attachedRigidbody();
    }
    events_.push_back(ev);
  };
  auto ended = [&](const Contact& c) {
    bool goneA, goneB;
    Collider* a = colliderById(static_cast<uint32_t>(c.key >> 32), goneA);
    Collider* b = colliderById(static_cast<uint32_t>(c.key & 0xffffffffu), goneB);
    // Both sides must still exist; if one was destroyed, the survivor gets no exit.
    if (a && b) makeEvent(Phase::Exit, c, a, b, false);
  };
  size_t i = 0, j = 0;
  while (i < previous_.size() || j < contacts_.size()) {
    // A merge of two lists sorted by key. Previous keys 5, 9 and current keys 9, 12 give Exit for
    // 5, Stay for 9 and Enter for 12.
    if (j == contacts_.size() || (i < previous_.size() && previous_[i].key < contacts_[j].key)) {
      ended(previous_[i++]);
    } else if (i == previous_.size() || contacts_[j].key < previous_[i].key) {
      const Contact& c = contacts_[j++];
      makeEvent(Phase::Enter, c, entries_[c.a].c, entries_[c.b].c, true);
    } else {
      const Contact& was = previous_[i++];
      const Contact& c = contacts_[j++];
      if (was.trigger == c.trigger) {
        makeEvent(Phase::Stay, c, entries_[c.a].c, entries_[c.b].c, true);
      } else {
        // Switched between trigger and solid: the old kind of contact ends, the new one begins.
        ended(was);
        makeEvent(Phase::Enter, c, entries_[c.a].c, entries_[c.b].c, true);
      }
    }
  }
  previous_ = contacts_;
  // Cleared after the merge because ended looks up departed colliders in this list.
  removed_.clear();
}

void PhysicsWorld::deliver(const Event& ev, bool toA) {
  Collider* self = toA ? ev.a : ev.b;
  Collider* other = toA ? ev.b : ev.a;
  // An earlier callback in the same batch may have destroyed this collider.
  if (!self->alive()) return;
  GameObject* objects[2] = {&self->gameObject(), nullptr};
  Rigidbody* ownBody = toA ? ev.bodyA : ev.bodyB;
  // A collider on a child object reports to its own object first and then to the object carrying
  // the body; when both are the same, it is told once.
  if (ownBody && &ownBody->gameObject() != objects[0]) objects[1] = &ownBody->gameObject();

  Collision collision;
  if (!ev.trigger) {
    collision.collider = other;
    collision.rigidbody = toA ? ev.bodyB : ev.bodyA;
    collision.relativeVelocity = toA ? ev.geometry.velocityA - ev.geometry.velocityB
                                     : ev.geometry.velocityB - ev.geometry.velocityA;
    // Seen from the receiver: the normal points from the other collider towards it, and an overlap
    // of 0.1 is passed on as -0.1.
    Vec3 normal = toA ? ev.geometry.normal : -ev.geometry.normal;
    collision.contacts.push_back({ev.geometry.point, normal, -ev.geometry.depth});
  }
  static const char* const kHooks[2][3] = {
      {"onCollisionEnter", "onCollisionStay", "onCollisionExit"},
      {"onTriggerEnter", "onTriggerStay", "onTriggerExit"}};
  // Indexed by the numeric value of Phase, so the rows must keep the order Enter, Stay, Exit.
  const char* hook = kHooks[ev.trigger ? 1 : 0][static_cast<int>(ev.phase)];

  for (GameObject* go : objects) {
    // Checked per object, right before its turn, because callbacks on the first object may have
    // switched off or destroyed the second.
    if (!go || go->destroyPending() || !go->activeInHierarchy()) continue;
    // Callbacks may add components: walk a copy. Components are freed only at the end of the
    // frame, so the pointers stay good; one destroyed meanwhile is skipped.
    std::vector<Component*>& targets = deliveryTargets_;
    targets.clear();
    for (const auto& comp : go->components()) targets.push_back(comp.get());
    for (size_t i = 0; i < targets.size(); ++i) {
      Component* comp = targets[i];
      if (comp->destroyPending()) continue;
      world_.guard(*comp, hook, [&] {
        if (ev.trigger) {
          switch (ev.phase) {
            case Phase::Enter: comp->onTriggerEnter(*other); break;
            case Phase::Stay: comp->onTriggerStay(*other); break;
            case Phase::Exit: comp->onTriggerExit(*other); break;
          }
        } else {
          switch (ev.phase) {
            case Phase::Enter: comp->onCollisionEnter(collision); break;
            case Phase::Stay: comp->onCollisionStay(collision); break;
            case Phase::Exit: comp->onCollisionExit(collision); break;
          }
        }
      });
    }
  }
}

void PhysicsWorld::deliverEvents() {
  // Callbacks may enable, disable or destroy colliders: that only marks the world for the next
  // step, and the list delivered here is this step's own copy.
  std::vector<Event> events;
  events.swap(events_);
  for (const Event& ev : events) {
    // Both sides hear of one contact before the next is delivered, the collider with the lower id
    // first.
    deliver(ev, true);
    deliver(ev, false);
  }
}

GameObject& Collision::gameObject() const { return collider->gameObject(); }
Transform& Collision::transform() const { return collider->transform(); }

}  // namespace engine
