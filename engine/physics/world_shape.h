#pragma once
// A collider as it stands in the world this moment, and the geometric tests between such shapes.
#include <cstdint>

#include "engine/math.h"

namespace engine {

struct Aabb {
  Vec3 lo, hi;

  bool overlaps(const Aabb& o) const {
    return lo.x <= o.hi.x && o.lo.x <= hi.x && lo.y <= o.hi.y && o.lo.y <= hi.y && lo.z <= o.hi.z && o.lo.z <= hi.z;
  }
  bool contains(const Aabb& o) const {
    return lo.x <= o.lo.x && lo.y <= o.lo.y && lo.z <= o.lo.z && o.hi.x <= hi.x && o.hi.y <= hi.y && o.hi.z <= hi.z;
  }
  Aabb grown(float by) const { return {lo - Vec3{by, by, by}, hi + Vec3{by, by, by}}; }
  Aabb merged(const Aabb& o) const {
    return {{std::min(lo.x, o.lo.x), std::min(lo.y, o.lo.y), std::min(lo.z, o.lo.z)},
            {std::max(hi.x, o.hi.x), std::max(hi.y, o.hi.y), std::max(hi.z, o.hi.z)}};
  }
  // Volume shared with o (zero when apart), used to rank which contact to settle first.
  float sharedVolume(const Aabb& o) const;
};

struct WorldShape {
  enum class Kind : uint8_t { Box, Sphere };
  Kind kind = Kind::Box;
  // The box's own axes line up with the world axes, so its Aabb is the box itself and the cheap
  // tests apply; `half` is then measured along the world axes.
  bool axisAligned = true;
  Vec3 center;
  Vec3 axes[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
  Vec3 half;
  float radius = 0;
  Aabb aabb;

  static WorldShape box(Vec3 center, const Quat& rotation, Vec3 half);
  static WorldShape sphere(Vec3 center, float radius);
  void translate(Vec3 d) {
    center += d;
    aabb.lo += d;
    aabb.hi += d;
  }
  WorldShape translated(Vec3 d) const {
    WorldShape s = *this;
    s.translate(d);
    return s;
  }
  // Smallest distance from the centre to the surface: how far the shape may move per sub-step
  // without stepping over anything.
  float minHalfExtent() const;
};

// How deep two shapes interpenetrate. A negative depth is a separation (an estimate: exact for
// spheres and aligned boxes). The normal points from b towards a, so moving a by normal * depth
// separates them; the point lies in (or between) both shapes.
struct Penetration {
  float depth = -1e30f;
  Vec3 normal{0, 1, 0};
  Vec3 point;
};
Penetration penetrate(const WorldShape& a, const WorldShape& b);

// The separating axes of two boxes, at least one of them turned, with how far the two reach along
// each. Neither changes while the boxes only move, so a test along a path works them out once and
// then only projects the distance between the centres at each point.
class BoxAxes {
 public:
  BoxAxes(const WorldShape& a, const WorldShape& b);
  // Whether some axis separates the boxes when a's centre lies at b's centre + d; exactly when
  // penetrate(a, b) would give a negative depth.
  bool apart(Vec3 d) const;
  // penetrate(a, b) for boxes moved (not turned) from the ones these axes were made from.
  Penetration penetration(const WorldShape& a, const WorldShape& b) const;

 private:
  Vec3 axis_[15];
  float reach_[15];
  int count_ = 0;
};

// Nearest entry of a ray into the shape within maxDistance; rays that start inside do not hit.
bool raycastShape(const WorldShape& s, Vec3 origin, Vec3 unitDir, float maxDistance, float& distance, Vec3& normal);

// The point of the shape nearest p (p itself when inside).
Vec3 closestPointOn(const WorldShape& s, Vec3 p);

}  // namespace engine
