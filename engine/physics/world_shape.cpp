/*
 * Builds world-space boxes and spheres and answers geometric questions about them: how deep two
 * overlap, where a ray enters one, which of its points lies nearest. penetrate() picks a routine
 * by the pair of kinds, with a cheap path for two boxes lined up with the world and separating
 * axes for other box pairs. Tests against a single box work in its own frame through toLocal,
 * which relies on the axes being perpendicular and of unit length. Pair results share one
 * convention: the normal points from the second shape towards the first.
 */
#include "engine/physics/world_shape.h"

#include <cmath>

#include "engine/mesh/bounds.h"

namespace engine {

namespace {

constexpr float kAlignedTolerance = 1e-6f;

// Either direction along an axis is accepted. The length is not checked, so v must already be a
// unit vector.
bool isUnitAxis(Vec3 v, int& axis) {
  for (int i = 0; i < 3; ++i) {
    bool others = true;
    for (int j = 0; j < 3; ++j)
      if (j != i && std::fabs(v[j]) > kAlignedTolerance) others = false;
    if (others) {
      axis = i;
      return true;
    }
  }
  return false;
}

Vec3 toLocal(const WorldShape& b, Vec3 p) {
  Vec3 d = p - b.center;
  return {dot(d, b.axes[0]), dot(d, b.axes[1]), dot(d, b.axes[2])};
}

Vec3 toWorld(const WorldShape& b, Vec3 local) {
  return b.center + b.axes[0] * local.x + b.axes[1] * local.y + b.axes[2] * local.z;
}

Vec3 clampToBox(Vec3 local, Vec3 half) {
  return {std::clamp(local.x, -half.x, half.x), std::clamp(local.y, -half.y, half.y),
          std::clamp(local.z, -half.z, half.z)};
}

Penetration alignedBoxes(const WorldShape& a, const WorldShape& b) {
  Penetration p;
  Vec3 lo, hi;
  for (int i = 0; i < 3; ++i) {
    float overlap = std::min(a.aabb.hi[i], b.aabb.hi[i]) - std::max(a.aabb.lo[i], b.aabb.lo[i]);
    // The first axis is taken unconditionally, since p.depth starts hugely negative and no overlap
    // would be less than it.
    if (overlap < p.depth || i == 0) {
      p.depth = overlap;
      Vec3 n;
      n[i] = a.center[i] >= b.center[i] ? 1.f : -1.f;
      p.normal = n;
    }
    // Where the boxes are apart on an axis, lo exceeds hi and their midpoint falls in the gap.
    lo[i] = std::max(a.aabb.lo[i], b.aabb.lo[i]);
    hi[i] = std::min(a.aabb.hi[i], b.aabb.hi[i]);
  }
  p.point = (lo + hi) * 0.5f;
  return p;
}

// Normal from the box towards the sphere.
Penetration sphereBox(const WorldShape& s, const WorldShape& b) {
  Penetration p;
  Vec3 local = toLocal(b, s.center);
  Vec3 inside = clampToBox(local, b.half);
  Vec3 gap = local - inside;
  float dist = gap.length();
  // Below this distance the gap is too short to give a dependable direction, so the centre is
  // treated as inside.
  if (dist > 1e-6f) {
    Vec3 closest = toWorld(b, inside);
    p.depth = s.radius - dist;
    p.normal = (s.center - closest) / dist;
    p.point = closest;
    return p;
  }
  // Centre inside the box: leave through the nearest face.
  int axis = 0;
  float best = b.half.x - std::fabs(local.x);
  for (int i = 1; i < 3; ++i) {
    float f = b.half[i] - std::fabs(local[i]);
    if (f < best) {
      best = f;
      axis = i;
    }
  }
  float sign = local[axis] >= 0 ? 1.f : -1.f;
  // The sphere must clear the face with its whole radius. With half extent 1, the centre at 0.8
  // and radius 0.5, best is 0.2 and the depth 0.7.
  p.depth = s.radius + best;
  p.normal = b.axes[axis] * sign;
  Vec3 onFace = local;
  onFace[axis] = b.half[axis] * sign;
  p.point = toWorld(b, onFace);
  return p;
}

Penetration spheres(const WorldShape& a, const WorldShape& b) {
  Penetration p;
  Vec3 d = a.center - b.center;
  float dist = d.length();
  p.normal = dist > 1e-6f ? d / dist : Vec3{0, 1, 0};
  p.depth = a.radius + b.radius - dist;
  // Halfway through the overlap: two spheres of radius 1 with centres 1.5 apart have depth 0.5,
  // and the point lies 0.75 from b's centre.
  p.point = b.center + p.normal * (b.radius - p.depth * 0.5f);
  return p;
}

}  // namespace

// Tries three face axes from each box and the nine cross products of their edges, which is why the
// arrays hold 15.
BoxAxes::BoxAxes(const WorldShape& a, const WorldShape& b) {
  auto add = [&](Vec3 axis) {
    float len = axis.length();
    // Parallel edges give a cross product near zero, which has no direction; the face axes cover
    // that case.
    if (len < 1e-6f) return;
    axis = axis / len;
    float ra = 0, rb = 0;
    for (int i = 0; i < 3; ++i) {
      // Summing the projected half extents gives how far the box reaches from its centre along
      // this axis.
      ra += std::fabs(dot(a.axes[i], axis)) * a.half[i];
      rb += std::fabs(dot(b.axes[i], axis)) * b.half[i];
    }
    axis_[count_] = axis;
    reach_[count_] = ra + rb;
    ++count_;
  };
  for (int i = 0; i < 3; ++i) add(a.axes[i]);
  for (int i = 0; i < 3; ++i) add(b.axes[i]);
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) add(cross(a.axes[i], b.axes[j]));
}

bool BoxAxes::apart(Vec3 d) const {
  // The least overlap so far, kept as penetration() keeps it (a NaN first overlap stays), so
  // both agree on every input.
  float depth = 0;
  for (int k = 0; k < count_; ++k) {
    float overlap = reach_[k] - std::fabs(dot(d, axis_[k]));
    if (k == 0 || overlap < depth) depth = overlap;
    // The least overlap can only go down from here, so one negative value settles the answer.
    if (depth < 0) return true;
  }
  return false;
}

// The axis of least overlap is the contact normal.
Penetration BoxAxes::penetration(const WorldShape& a, const WorldShape& b) const {
  Penetration p;
  Vec3 d = a.center - b.center;
  for (int k = 0; k < count_; ++k) {
    float dist = dot(d, axis_[k]);
    float overlap = reach_[k] - std::fabs(dist);
    if (k == 0 || overlap < p.depth) {
      p.depth = overlap;
      // The stored axis may point either way, so it is flipped where needed to run from b to a.
      p.normal = dist >= 0 ? axis_[k] : -axis_[k];
    }
  }
  // Alternating projections settle on a point inside (or between) both boxes.
  Vec3 q = a.center;
  for (int k = 0; k < 3; ++k) q = closestPointOn(a, closestPointOn(b, q));
  p.point = (q + closestPointOn(b, q)) * 0.5f;
  return p;
}

float Aabb::sharedVolume(const Aabb& o) const {
  float v = 1;
  for (int i = 0; i < 3; ++i) {
    float e = std::min(hi[i], o.hi[i]) - std::max(lo[i], o.lo[i]);
    // Stopping here matters: two negative extents would otherwise multiply into a positive volume.
    if (e <= 0) return 0;
    v *= e;
  }
  return v;
}

WorldShape WorldShape::box(Vec3 center, const Quat& rotation, Vec3 half) {
  WorldShape s;
  s.kind = Kind::Box;
  s.center = center;
  Vec3 axes[3] = {rotation * Vec3{1, 0, 0}, rotation * Vec3{0, 1, 0}, rotation * Vec3{0, 0, 1}};
  int which[3];
  s.axisAligned = isUnitAxis(axes[0], which[0]) && isUnitAxis(axes[1], which[1]) && isUnitAxis(axes[2], which[2]);
  if (s.axisAligned) {
    // Quarter turns only swap the extents: half {1, 2, 3} turned 90 degrees about z becomes {2, 1,
    // 3}, and the axes keep their world defaults.
    for (int i = 0; i < 3; ++i) s.half[which[i]] = half[i];
  } else {
    for (int i = 0; i < 3; ++i) s.axes[i] = axes[i];
    s.half = half;
  }
  Vec3 ext = s.axisAligned ? s.half : rotatedExtents(rotation, half);
  s.aabb = {center - ext, center + ext};
  return s;
}

WorldShape WorldShape::sphere(Vec3 center, float radius) {
  WorldShape s;
  s.kind = Kind::Sphere;
  s.center = center;
  s.radius = radius;
  s.half = {radius, radius, radius};
  s.aabb = {center - s.half, center + s.half};
  return s;
}

float WorldShape::minHalfExtent() const {
  return kind == Kind::Sphere ? radius : std::min(half.x, std::min(half.y, half.z));
}

Penetration penetrate(const WorldShape& a, const WorldShape& b) {
  using K = WorldShape::Kind;
  if (a.kind == K::Box && b.kind == K::Box)
    return a.axisAligned && b.axisAligned ? alignedBoxes(a, b) : BoxAxes(a, b).penetration(a, b);
  if (a.kind == K::Sphere && b.kind == K::Sphere) return spheres(a, b);
  if (a.kind == K::Sphere) return sphereBox(a, b);
  // sphereBox takes the sphere first, so the arguments are swapped and the normal turned back;
  // depth and point do not depend on the order.
  Penetration p = sphereBox(b, a);
  p.normal = -p.normal;
  return p;
}

bool raycastShape(const WorldShape& s, Vec3 origin, Vec3 dir, float maxDistance, float& distance, Vec3& normal) {
  if (s.kind == WorldShape::Kind::Sphere) {
    Vec3 m = origin - s.center;
    // Solves for the ray meeting the sphere with the squared length of dir taken as 1, so dir must
    // be a unit vector.
    float b = dot(m, dir);
    float c = m.sqrLength() - s.radius * s.radius;
    if (c <= 0) return false;  // starts inside
    float disc = b * b - c;
    if (b > 0 || disc < 0) return false;
    // The smaller root is the entry. From 3 away, heading straight at a sphere of radius 1, b is
    // -3, c is 8 and t is 2.
    float t = -b - std::sqrt(disc);
    if (t > maxDistance) return false;
    distance = t;
    normal = (origin + dir * t - s.center).normalized();
    return true;
  }
  Vec3 o = toLocal(s, origin);
  Vec3 d = {dot(dir, s.axes[0]), dot(dir, s.axes[1]), dot(dir, s.axes[2])};
  float enter = -1e30f, leave = 1e30f;
  int enterAxis = -1;
  for (int i = 0; i < 3; ++i) {
    // A ray parallel to this pair of faces either stays between them or misses, and dividing by
    // d[i] would be meaningless.
    if (std::fabs(d[i]) < 1e-12f) {
      if (std::fabs(o[i]) > s.half[i]) return false;
      continue;
    }
    // For half extent 1, o at -3 and d at 1, the ray is between these faces from 2 to 4.
    float t0 = (-s.half[i] - o[i]) / d[i];
    float t1 = (s.half[i] - o[i]) / d[i];
    if (t0 > t1) std::swap(t0, t1);
    if (t0 > enter) {
      enter = t0;
      enterAxis = i;
    }
    leave = std::min(leave, t1);
    if (enter > leave) return false;
  }
  // A negative entry means that the ray starts inside the box or that the box lies behind it.
  if (enterAxis < 0 || enter < 0 || enter > maxDistance) return false;
  distance = enter;
  // The normal faces back against the ray on the axis it entered last.
  normal = s.axes[enterAxis] * (d[enterAxis] > 0 ? -1.f : 1.f);
  return true;
}

Vec3 closestPointOn(const WorldShape& s, Vec3 p) {
  if (s.kind == WorldShape::Kind::Sphere) {
    Vec3 d = p - s.center;
    float len = d.length();
    return len <= s.radius ? p : s.center + d * (s.radius / len);
  }
  return toWorld(s, clampToBox(toLocal(s, p), s.half));
}

}  // namespace engine
