/*
 * Turns quaternions back into Euler degrees, blends them and measures the angle between them. The
 * formulas expect unit quaternions.
 */
#include "engine/math.h"

namespace engine {

Vec3 Quat::eulerAngles() const {
  // Inverse of euler(): q = Ry * Rx * Rz.
  float sinx = 2.f * (w * x - y * z);
  sinx = std::clamp(sinx, -1.f, 1.f);
  float ex, ey, ez;
  // Looking almost straight up or down, Y and Z turn about the same line, so Z is fixed at 0 and Y
  // takes the whole turn.
  if (std::fabs(sinx) > 0.9999f) {
    ex = std::copysign(90.f, sinx);
    ey = std::atan2(2.f * (x * z - w * y), 1.f - 2.f * (y * y + z * z)) * kRad2Deg * -1.f;
    ez = 0;
  } else {
    ex = std::asin(sinx) * kRad2Deg;
    ey = std::atan2(2.f * (x * z + w * y), 1.f - 2.f * (x * x + y * y)) * kRad2Deg;
    ez = std::atan2(2.f * (x * y + w * z), 1.f - 2.f * (x * x + z * z)) * kRad2Deg;
  }
  auto wrap = [](float a) {
    a = std::fmod(a, 360.f);
    if (a < 0) a += 360.f;
    // A rounding leftover such as -0.0001 would otherwise read as 359.9999.
    if (a >= 359.9995f) a = 0;
    return a;
  };
  return {wrap(ex), wrap(ey), wrap(ez)};
}

Quat slerp(Quat a, Quat b, float t) {
  float d = dot(a, b);
  // q and -q are the same rotation; flipping one picks the shorter arc.
  if (d < 0) {
    b = {-b.x, -b.y, -b.z, -b.w};
    d = -d;
  }
  // Here sin(th) nears zero, so blend linearly rather than divide by it.
  if (d > 0.9995f) {
    Quat r{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t};
    return r.normalized();
  }
  float th = std::acos(d);
  float s = std::sin(th);
  float wa = std::sin((1 - t) * th) / s, wb = std::sin(t * th) / s;
  return {a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb};
}

float angleBetween(const Quat& a, const Quat& b) {
  float d = std::min(std::fabs(dot(a, b)), 1.f);
  return 2.f * std::acos(d) * kRad2Deg;
}

}  // namespace engine
