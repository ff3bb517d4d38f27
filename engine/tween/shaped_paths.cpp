/*
 * Evaluates the offsets of punches and shakes; a shake's random points are drawn once in make and
 * only interpolated afterwards.
 */
#include "engine/tween/shaped_paths.h"

#include <algorithm>

namespace engine {

Vec3 PunchWave::operator()(float s) const {
  s = clamp01(s);
  float swings = static_cast<float>(std::max(1, vibrato));
  float wave = std::sin(kPi * swings * s);
  if (wave < 0) wave *= elasticity;
  // The fade lowers each peak: with vibrato 10 the first, at s = 0.05, reaches 0.95 of the punch.
  return punch * (wave * (1 - s));
}

ShakeWave ShakeWave::make(Vec3 strength, int vibrato, Random& random) {
  int n = std::max(1, vibrato);
  auto unit = [&random] { return random.range(-1.f, 1.f); };
  ShakeWave w;
  w.points.reserve(static_cast<size_t>(n) + 1);
  w.points.push_back({});
  for (int i = 1; i < n; ++i) {
    float fade = 1 - static_cast<float>(i) / static_cast<float>(n);
    // Braces draw left to right, so the axes take the same numbers on every compiler.
    Vec3 p{unit() * strength.x, unit() * strength.y, unit() * strength.z};
    w.points.push_back(p * fade);
  }
  w.points.push_back({});
  return w;
}

Vec3 ShakeWave::operator()(float s) const {
  if (points.size() < 2) return {};
  float u = clamp01(s) * static_cast<float>(points.size() - 1);
  // At s = 1 the cap keeps i + 1 on the last point, with a fraction of 1.
  size_t i = std::min(points.size() - 2, static_cast<size_t>(u));
  return lerp(points[i], points[i + 1], u - static_cast<float>(i));
}

}  // namespace engine
