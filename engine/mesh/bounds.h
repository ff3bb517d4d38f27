#pragma once
// An axis-aligned box, as meshes, renderers and colliders report their extent.
#include <nlohmann/json.hpp>

#include "engine/codec.h"
#include "engine/math.h"

namespace engine {

class Transform;

struct Bounds {
  Vec3 center;
  Vec3 size;

  static Bounds fromMinMax(Vec3 lo, Vec3 hi) { return {(lo + hi) * 0.5f, hi - lo}; }
  Vec3 extents() const { return size * 0.5f; }
  Vec3 min() const { return center - extents(); }
  Vec3 max() const { return center + extents(); }
  bool contains(Vec3 p) const;
  bool intersects(const Bounds& o) const;
  Vec3 closestPoint(Vec3 p) const;
  void encapsulate(Vec3 p);
  void encapsulate(const Bounds& o);
  bool operator==(const Bounds&) const = default;
};

// Half extents of a box with half extents `half` along its own axes, measured along the world
// axes once the box is turned by `r`.
Vec3 rotatedExtents(const Quat& r, Vec3 half);

// The world-space box around `local` (given in t's local space) after t's rotation and scale.
Bounds transformBounds(const Transform& t, const Bounds& local);

// Written as {"center": [x, y, z], "size": [x, y, z]}; a missing part keeps its value.
template <>
struct Codec<Bounds> : CodecBase<Bounds> {
  static nlohmann::json save(const Bounds& b);
  static void load(Bounds& b, const nlohmann::json& j, LoadContext& ctx);
};

}  // namespace engine
