// Physics step, stage 3: each candidate pair is tested for a real touch.
#include <algorithm>
#include <cmath>

#include "engine/physics/body_motion.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/step_constants.h"
#include "engine/saturating_int.h"

namespace engine {

using physics_step::kFastShare;

// A fast body checked at points along its path, so it cannot skip over a thin shape.
namespace {

// The range of `back` (0 = end of the step, 1 = its start) over which a, moved back by rel * back,
// may touch b: where their bounds overlap, with a margin. Empty when lo > hi.
void overlapRange(const Aabb& a, const Aabb& b, Vec3 rel, float& lo, float& hi) {
  constexpr float kMargin = 2e-3f;
  lo = 0;
  hi = 1;
  for (int i = 0; i < 3 && lo <= hi; ++i) {
    float low = a.lo[i] - b.hi[i] - kMargin;  // rel[i] * back must lie in [low, high]
    float high = a.hi[i] - b.lo[i] + kMargin;
    float r = rel[i];
    if (r == 0) {
      if (low > 0 || high < 0) lo = 2;
      continue;
    }
    float t0 = low / r, t1 = high / r;
    if (r < 0) std::swap(t0, t1);
    lo = std::max(lo, t0);
    hi = std::min(hi, t1);
  }
}

}  // namespace

bool PhysicsWorld::sweptTouch(const Entry& a, const Entry& b, Penetration& p) const {
  Vec3 moveA = a.body >= 0 && bodies_[static_cast<size_t>(a.body)].fast ? movement(a.body) : Vec3{};
  Vec3 moveB = b.body >= 0 && bodies_[static_cast<size_t>(b.body)].fast ? movement(b.body) : Vec3{};
  Vec3 rel = moveA - moveB;
  float reach = std::max(1e-4f, std::min(a.shape.minHalfExtent(), b.shape.minHalfExtent()) * kFastShare);
  // Counted in floats first: a path of any length (a shape thrown far off by its data) is at most
  // 256 samples, and a non-finite length none.
  const float wanted = std::ceil(rel.length() / reach);
  int samples = std::isfinite(wanted) ? static_cast<int>(std::clamp(wanted, 0.f, 256.f)) : 0;
  int first = 1, last = samples;
  {
    // Shapes touch only where their bounds overlap (the tests are exact separations), so only
    // that stretch of the path is sampled, which finds the same first touch.
    float lo, hi;
    overlapRange(a.shape.aabb, b.shape.aabb, rel, lo, hi);
    if (lo > hi) return false;
    float n = static_cast<float>(samples + 1);
    first =
        std::max(first, engine::saturatingSub(engine::clampToInt(static_cast<double>(std::floor((1.f - hi) * n))), 1));
    last = std::min(last, engine::saturatingAdd(engine::clampToInt(static_cast<double>(std::ceil((1.f - lo) * n))), 1));
  }
  const bool turnedBoxes = a.shape.kind == WorldShape::Kind::Box && b.shape.kind == WorldShape::Kind::Box &&
                           !(a.shape.axisAligned && b.shape.axisAligned);
  if (!turnedBoxes) {
    for (int k = first; k <= last; ++k) {
      float back = 1.f - static_cast<float>(k) / static_cast<float>(samples + 1);
      p = penetrate(a.shape.translated(-moveA * back), b.shape.translated(-moveB * back));
      if (p.depth >= 0) return true;
    }
    return false;
  }
  // Turned boxes (fragments, tipped-over pieces): the axes are worked out once for the path and
  // each point only projects the centres; the full contact is made at the first point not apart.
  const BoxAxes axes(a.shape, b.shape);
  for (int k = first; k <= last; ++k) {
    float back = 1.f - static_cast<float>(k) / static_cast<float>(samples + 1);
    Vec3 offsetA = -moveA * back, offsetB = -moveB * back;
    if (axes.apart((a.shape.center + offsetA) - (b.shape.center + offsetB))) continue;
    p = axes.penetration(a.shape.translated(offsetA), b.shape.translated(offsetB));
    if (p.depth >= 0) return true;
  }
  return false;
}

void PhysicsWorld::testPair(uint32_t ia, uint32_t ib) {
  const Entry& a = entries_[ia];
  const Entry& b = entries_[ib];
  // A body's collider was read this step with its shape; a still one only when it is paired.
  auto alive = [](const Entry& e) { return e.body >= 0 ? e.alive : e.c->alive(); };
  if (!a.c || !b.c || !a.known || !b.known || !alive(a) || !alive(b)) return;
  if (a.body >= 0 && a.body == b.body) return;
  if (!layers_.collide(a.layer, b.layer)) return;
  bool trigger = a.trigger || b.trigger;
  if (trigger ? (a.body < 0 && b.body < 0) : (!dynamicBody(a.body) && !dynamicBody(b.body))) return;
  Penetration p = penetrate(a.shape, b.shape);
  if (p.depth < 0) {
    bool fast = (a.body >= 0 && bodies_[static_cast<size_t>(a.body)].fast) ||
                (b.body >= 0 && bodies_[static_cast<size_t>(b.body)].fast);
    // Solid pairs are only swept for the event: the solver works on where the shapes end up.
    if (!fast || !sweptTouch(a, b, p)) return;
  }
  Contact c;
  c.trigger = trigger;
  bool aFirst = a.id < b.id;
  c.a = aFirst ? ia : ib;
  c.b = aFirst ? ib : ia;
  c.key = static_cast<uint64_t>(entries_[c.a].id) << 32 | entries_[c.b].id;
  c.geometry.point = p.point;
  c.geometry.normal = aFirst ? p.normal : -p.normal;
  c.geometry.depth = p.depth;
  contacts_.push_back(c);
}

}  // namespace engine
