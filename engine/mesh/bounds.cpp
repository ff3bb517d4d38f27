/*
 * Answers containment, overlap and nearest-point questions about boxes, and grows, turns and
 * stores them. A box is kept as centre and full size, so the tests first derive its low and high
 * corners, and growing it converts the new corners back. Sizes are expected not to be negative,
 * since the corners would otherwise swap.
 */
#include "engine/mesh/bounds.h"

#include "engine/transform.h"

namespace engine {

bool Bounds::contains(Vec3 p) const {
  Vec3 lo = min(), hi = max();
  return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
}

// Touching counts: boxes spanning 0 to 1 and 1 to 2 on an axis overlap there.
bool Bounds::intersects(const Bounds& o) const {
  Vec3 a0 = min(), a1 = max(), b0 = o.min(), b1 = o.max();
  return a0.x <= b1.x && b0.x <= a1.x && a0.y <= b1.y && b0.y <= a1.y && a0.z <= b1.z && b0.z <= a1.z;
}

Vec3 Bounds::closestPoint(Vec3 p) const {
  Vec3 lo = min(), hi = max();
  return {std::clamp(p.x, lo.x, hi.x), std::clamp(p.y, lo.y, hi.y), std::clamp(p.z, lo.z, hi.z)};
}

// The old box stays covered, so a default one keeps the origin inside; start from a real point to
// fit a set.
void Bounds::encapsulate(Vec3 p) {
  Vec3 lo = min(), hi = max();
  *this = fromMinMax({std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)},
                     {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)});
}

// Two opposite corners are enough, because both boxes share the same axes.
void Bounds::encapsulate(const Bounds& o) {
  encapsulate(o.min());
  encapsulate(o.max());
}

Vec3 rotatedExtents(const Quat& r, Vec3 half) {
  Vec3 ax = r * Vec3{half.x, 0, 0}, ay = r * Vec3{0, half.y, 0}, az = r * Vec3{0, 0, half.z};
  // Each turned half edge adds its full reach to every world axis. Half extents (1, 1, 1) turned
  // 45 degrees about Y become about (1.414, 1, 1.414).
  return absv(ax) + absv(ay) + absv(az);
}

Bounds transformBounds(const Transform& t, const Bounds& local) {
  Vec3 half = absv(scaled(local.extents(), t.lossyScale()));
  return {t.transformPoint(local.center), rotatedExtents(t.rotation(), half) * 2.f};
}

nlohmann::json Codec<Bounds>::save(const Bounds& b) {
  return {{"center", Codec<Vec3>::save(b.center)}, {"size", Codec<Vec3>::save(b.size)}};
}

void Codec<Bounds>::load(Bounds& b, const nlohmann::json& j, LoadContext& ctx) {
  if (!j.is_object()) throw FieldError("expected {\"center\": ..., \"size\": ...}, got " + j.dump());
  // Parts are stored as they are met, so one read before a throw stays changed.
  for (auto it = j.begin(); it != j.end(); ++it) {
    if (it.key() == "center")
      Codec<Vec3>::load(b.center, it.value(), ctx);
    else if (it.key() == "size")
      Codec<Vec3>::load(b.size, it.value(), ctx);
    else
      throw FieldError("unknown part \"" + it.key() + "\" of a bounds");
  }
}

}  // namespace engine
