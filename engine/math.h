/*
 * Value types for points, directions, colours and rotations, with the arithmetic that measures,
 * blends and turns them. Rotations are quaternions: angleAxis builds one from degrees, the
 * quaternion product chains several, and the product with a Vec3 applies the result. That last
 * product and inverse() hold for unit quaternions, so one that has drifted from unit length goes
 * through normalized() first. Comparisons are exact, member by member, with no tolerance for
 * rounding.
 */
#pragma once
// Small vector maths for a left-handed, Y-up world (forward is +Z), angles in degrees at the API.
#include <algorithm>
#include <cmath>

namespace engine {

constexpr float kPi = 3.14159265358979323846f;
constexpr float kDeg2Rad = kPi / 180.f;
constexpr float kRad2Deg = 180.f / kPi;

struct Vec2 {
  float x = 0, y = 0;
  constexpr Vec2() = default;
  constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
  constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
  Vec2& operator+=(Vec2 o) {
    x += o.x;
    y += o.y;
    return *this;
  }
  constexpr bool operator==(const Vec2&) const = default;
  float length() const { return std::sqrt(x * x + y * y); }
};

struct Vec3 {
  float x = 0, y = 0, z = 0;
  constexpr Vec3() = default;
  constexpr Vec3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
  constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr Vec3 operator-() const { return {-x, -y, -z}; }
  constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
  constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
  Vec3& operator+=(Vec3 o) {
    x += o.x;
    y += o.y;
    z += o.z;
    return *this;
  }
  Vec3& operator-=(Vec3 o) {
    x -= o.x;
    y -= o.y;
    z -= o.z;
    return *this;
  }
  Vec3& operator*=(float s) {
    x *= s;
    y *= s;
    z *= s;
    return *this;
  }
  constexpr bool operator==(const Vec3&) const = default;
  // There is no range check: any index other than 0 or 1 reads z.
  float operator[](int i) const { return i == 0 ? x : (i == 1 ? y : z); }
  float& operator[](int i) { return i == 0 ? x : (i == 1 ? y : z); }
  float sqrLength() const { return x * x + y * y + z * z; }
  float length() const { return std::sqrt(sqrLength()); }
  Vec3 normalized() const {
    float l = length();
    // A length too small to divide by gives the zero vector, so a caller that needs a direction
    // must handle zero. A NaN length fails the comparison and ends up here too.
    return l > 1e-12f ? *this / l : Vec3{};
  }
  static constexpr Vec3 zero() { return {0, 0, 0}; }
  static constexpr Vec3 one() { return {1, 1, 1}; }
  static constexpr Vec3 up() { return {0, 1, 0}; }
  static constexpr Vec3 forward() { return {0, 0, 1}; }
  static constexpr Vec3 right() { return {1, 0, 0}; }
};

inline constexpr Vec3 operator*(float s, Vec3 v) { return v * s; }
inline constexpr float dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
// The order of the arguments sets the sign: right() cross up() gives forward(), and swapping them
// gives its negative.
inline constexpr Vec3 cross(Vec3 a, Vec3 b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
inline constexpr Vec3 scaled(Vec3 a, Vec3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
inline Vec3 absv(Vec3 a) { return {std::fabs(a.x), std::fabs(a.y), std::fabs(a.z)}; }
// t is not clamped, so values outside 0 to 1 run past the ends: from 0 to 10 with t = 1.5 gives 15
// on that axis.
inline Vec3 lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }
inline float lerp(float a, float b, float t) { return a + (b - a) * t; }
inline float clamp01(float v) { return std::clamp(v, 0.f, 1.f); }
inline float distance(Vec3 a, Vec3 b) { return (a - b).length(); }

struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  constexpr bool operator==(const Color&) const = default;
};

struct Quat {
  // w = 1 makes a default Quat the rotation that turns nothing; identity() relies on it.
  float x = 0, y = 0, z = 0, w = 1;
  constexpr bool operator==(const Quat&) const = default;
  static constexpr Quat identity() { return {}; }

  static Quat angleAxis(float degrees, Vec3 axis) {
    Vec3 n = axis.normalized();
    // Half the angle, because a quaternion acts twice when it turns a vector. 90 degrees about up
    // gives about (0, 0.707, 0, 0.707), which turns forward into right.
    float h = degrees * kDeg2Rad * 0.5f;
    float s = std::sin(h);
    return {n.x * s, n.y * s, n.z * s, std::cos(h)};
  }
  // Rotation about Z, then X, then Y (the usual order for a Y-up game world).
  static Quat euler(Vec3 deg) {
    // The rightmost factor acts first, so the Z turn stands last here.
    return angleAxis(deg.y, Vec3::up()) * angleAxis(deg.x, Vec3::right()) * angleAxis(deg.z, Vec3::forward());
  }
  Vec3 eulerAngles() const;

  // Order matters: a * b turns by b first, then by a.
  Quat operator*(const Quat& q) const {
    return {w * q.x + x * q.w + y * q.z - z * q.y, w * q.y - x * q.z + y * q.w + z * q.x,
            w * q.z + x * q.y - y * q.x + z * q.w, w * q.w - x * q.x - y * q.y - z * q.z};
  }
  Vec3 operator*(Vec3 v) const {
    Vec3 u{x, y, z};
    // The expanded form of q * v * inverse(q), which needs two cross products instead of two full
    // quaternion products.
    Vec3 t = cross(u, v) * 2.f;
    return v + t * w + cross(u, t);
  }
  // The conjugate, which equals the inverse at unit length and saves a division.
  Quat inverse() const { return {-x, -y, -z, w}; }
  Quat normalized() const {
    float l = std::sqrt(x * x + y * y + z * z + w * w);
    return l > 1e-12f ? Quat{x / l, y / l, z / l, w / l} : identity();
  }
};

// q and -q are the same rotation, so a result near -1 means two unit quaternions are as close as
// one near 1.
inline float dot(const Quat& a, const Quat& b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
// Spherical interpolation along the shorter arc.
Quat slerp(Quat a, Quat b, float t);
// Angle in degrees between two rotations.
float angleBetween(const Quat& a, const Quat& b);

}  // namespace engine
