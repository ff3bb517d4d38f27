#pragma once
// Moving a point toward a goal by at most a given distance.
#include "engine/math.h"

namespace engine {

// `from` moved toward `to` by `maxDistance`, stopping on `to` rather than passing it.
inline Vec3 moveTowards(Vec3 from, Vec3 to, float maxDistance) {
  Vec3 d = to - from;
  float len = d.length();
  if (len <= maxDistance || len == 0.f) return to;
  return from + d * (maxDistance / len);
}

}  // namespace engine
