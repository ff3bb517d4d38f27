/*
 * Reads a curve by finding the two keys around a time and blending between them, which relies on
 * keys being sorted; load sorts them, and code that fills keys itself must do the same.
 */
#include "engine/anim/animation_curve.h"

#include <algorithm>

namespace engine {

float AnimationCurve::evaluate(float time) const {
  if (keys.empty()) return 0;
  if (time <= keys.front().time) return keys.front().value;
  if (time >= keys.back().time) return keys.back().value;
  // The returns above leave a time strictly inside the curve, so next has a key before it. Keys
  // (0, 0) and (2, 10) at 0.5 give 2.5.
  auto next = std::upper_bound(keys.begin(), keys.end(), time, [](float t, const CurveKey& k) { return t < k.time; });
  const CurveKey& b = *next;
  const CurveKey& a = *(next - 1);
  const float span = b.time - a.time;
  return span > 0 ? lerp(a.value, b.value, (time - a.time) / span) : b.value;
}

nlohmann::json Codec<AnimationCurve>::save(const AnimationCurve& c) {
  nlohmann::json out = nlohmann::json::array();
  for (const CurveKey& k : c.keys) out.push_back({k.time, k.value});
  return out;
}

void Codec<AnimationCurve>::load(AnimationCurve& c, const nlohmann::json& j, LoadContext&) {
  if (!j.is_array()) throw FieldError("expected a curve as [[time, value], ...], got " + excerpt(j));
  std::vector<CurveKey> keys;
  for (const auto& k : j) {
    if (!k.is_array() || k.size() != 2) throw FieldError("expected a curve key as [time, value], got " + excerpt(k));
    keys.push_back({jsonNumber(k[0]), jsonNumber(k[1])});
  }
  // Stable, so of two keys at one time the later written one starts the next segment.
  std::stable_sort(keys.begin(), keys.end(), [](const CurveKey& a, const CurveKey& b) { return a.time < b.time; });
  c.keys = std::move(keys);
}

}  // namespace engine
