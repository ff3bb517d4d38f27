// Physics step, stage 4: solid bodies are pushed out of what they touch.
#include <algorithm>
#include <cmath>

#include "engine/physics/body_motion.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/step_constants.h"

namespace engine {

namespace {

using physics_step::kSolverPasses;
// Overlap left alone, so resting contacts are not jittered by rounding.
constexpr float kSlop = 1e-5f;

float overlapOn(const Aabb& a, const Aabb& b, int i) { return std::min(a.hi[i], b.hi[i]) - std::max(a.lo[i], b.lo[i]); }

}  // namespace

// How to push a out of b. For two upright boxes the push goes along an axis on which they were
// still apart before this step's motion: a box sliding over the seam between two ground boxes
// is lifted, not thrown back against the edge of the next one.
inline Penetration PhysicsWorld::separation(const Entry& a, const Entry& b, const Solid& s) const {
  if (s.axes >= 0) return solidAxes_[static_cast<size_t>(s.axes)].penetration(a.shape, b.shape);
  if (!s.boxes) return penetrate(a.shape, b.shape);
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
    if (best < 0 || (entered && !bestEntered) || (entered == bestEntered && now < p.depth)) {
      best = i;
      bestEntered = entered;
      p.depth = now;
    }
    lo[i] = std::max(a.shape.aabb.lo[i], b.shape.aabb.lo[i]);
    hi[i] = std::min(a.shape.aabb.hi[i], b.shape.aabb.hi[i]);
  }
  Vec3 n;
  if (bestEntered && std::fabs(rel[best]) > 1e-7f)
    n[best] = rel[best] > 0 ? -1.f : 1.f;
  else
    n[best] = a.shape.center[best] >= b.shape.center[best] ? 1.f : -1.f;
  p.normal = n;
  p.point = (lo + hi) * 0.5f;
  return p;
}

void PhysicsWorld::solve(float dt) {
  // Masses, kinds and frictions hold for the whole step: each contact's are worked out here once.
  std::vector<Solid>& solids = solids_;
  solids.clear();
  solidAxes_.clear();
  auto weight = [this](int body) { return dynamicBody(body) ? bodies_[static_cast<size_t>(body)].inverseMass : 0.f; };
  for (size_t i = 0; i < contacts_.size(); ++i) {
    if (contacts_[i].trigger) continue;
    const Entry& a = entries_[contacts_[i].a];
    const Entry& b = entries_[contacts_[i].b];
    Solid s;
    s.contact = static_cast<uint32_t>(i);
    s.bodyA = a.body;
    s.bodyB = b.body;
    s.boxes = a.shape.kind == WorldShape::Kind::Box && b.shape.kind == WorldShape::Kind::Box && a.shape.axisAligned &&
              b.shape.axisAligned;
    s.axes = -1;
    if (a.shape.kind == WorldShape::Kind::Box && b.shape.kind == WorldShape::Kind::Box && !s.boxes) {
      s.axes = static_cast<int32_t>(solidAxes_.size());
      solidAxes_.emplace_back(a.shape, b.shape);
    }
    float wa = weight(a.body), wb = weight(b.body);
    if (wa + wb <= 0) {
      // Massless dynamic bodies still get pushed out by what they hit.
      wa = dynamicBody(a.body) ? 1.f : 0.f;
      wb = dynamicBody(b.body) ? 1.f : 0.f;
    }
    s.pushes = wa + wb > 0;
    s.shareA = s.pushes ? wa / (wa + wb) : 0.f;
    s.shareB = s.pushes ? wb / (wa + wb) : 0.f;
    s.grip = (a.friction + b.friction) * 0.5f;
    solids.push_back(s);
  }
  if (solids.empty()) return;
  for (int pass = 0; pass < kSolverPasses; ++pass) {
    bool pushed = false;
    for (const Solid& s : solids) {
      // Only the first pass records where each contact stands; one that moves nothing is then done.
      if (pass > 0 && !s.pushes) continue;
      Contact& c = contacts_[s.contact];
      const Entry& a = entries_[c.a];
      const Entry& b = entries_[c.b];
      Penetration p = separation(a, b, s);
      if (pass == 0) {
        c.geometry.point = p.point;
        c.geometry.normal = p.normal;
        c.geometry.depth = p.depth;
      }
      if (p.depth <= kSlop || !s.pushes) continue;
      const float shareA = s.shareA, shareB = s.shareB;
      const int bodyA = s.bodyA, bodyB = s.bodyB;
      moveBody(bodyA, p.normal * (p.depth * shareA));
      moveBody(bodyB, p.normal * (-p.depth * shareB));
      pushed = true;
      // Take away the approach speed along the normal, and as much sliding speed as friction
      // allows for that push (Coulomb: at most friction x the normal change).
      Vec3 va = velocityOf(bodyA), vb = velocityOf(bodyB);
      Vec3 rel = va - vb;
      float approach = dot(rel, p.normal);
      if (approach < 0) {
        Vec3 change = p.normal * (-approach);
        Vec3 slide = rel - p.normal * approach;
        float slideSpeed = slide.length();
        float grip = s.grip * -approach;
        if (slideSpeed > 1e-7f && grip > 0) change -= slide * (std::min(grip, slideSpeed) / slideSpeed);
        changeVelocity(bodyA, change * shareA);
        changeVelocity(bodyB, change * -shareB);
      }
    }
    if (!pushed) break;
  }
  (void)dt;
}

}  // namespace engine
