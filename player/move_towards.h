#pragma once
#include "engine/math.h"

namespace player {
// A step from `from` toward `to` of at most maxStep, landing on `to` when it is closer.
inline engine::Vec3 moveTowards(engine::Vec3 from, engine::Vec3 to, float maxStep) {
  engine::Vec3 d = to - from;
  float len = d.length();
  if (len <= maxStep || len < 1e-6f) return to;
  return from + d / len * maxStep;
}
}  // namespace player
