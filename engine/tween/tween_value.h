#pragma once
// How each value type moves from a start by a change: at(start, change, x) with x the eased
// progress, which goes past 1 on incremental loops and may overshoot with Back or Elastic.
#include <cmath>

#include "engine/math.h"

namespace engine {

template <class T>
struct TweenValue;

template <>
struct TweenValue<float> {
  static float change(float from, float to) { return to - from; }
  static float at(float start, float change, double x) { return start + change * static_cast<float>(x); }
};

template <>
struct TweenValue<double> {
  static double change(double from, double to) { return to - from; }
  static double at(double start, double change, double x) { return start + change * x; }
};

// Whole steps: the value rounds to the nearest integer on the way.
template <>
struct TweenValue<int> {
  static int change(int from, int to) { return to - from; }
  static int at(int start, int change, double x) {
    return start + static_cast<int>(std::lround(static_cast<double>(change) * x));
  }
};

template <>
struct TweenValue<Vec2> {
  static Vec2 change(Vec2 from, Vec2 to) { return to - from; }
  static Vec2 at(Vec2 start, Vec2 change, double x) { return start + change * static_cast<float>(x); }
};

template <>
struct TweenValue<Vec3> {
  static Vec3 change(Vec3 from, Vec3 to) { return to - from; }
  static Vec3 at(Vec3 start, Vec3 change, double x) { return start + change * static_cast<float>(x); }
};

template <>
struct TweenValue<Color> {
  static Color change(Color from, Color to) { return {to.r - from.r, to.g - from.g, to.b - from.b, to.a - from.a}; }
  static Color at(Color s, Color c, double x) {
    float f = static_cast<float>(x);
    return {s.r + c.r * f, s.g + c.g * f, s.b + c.b * f, s.a + c.a * f};
  }
};

// Rotations turn the shorter way round: the change is the rotation from start to end (in world
// terms, applied before the start), taken as an angle about an axis and scaled by x.
template <>
struct TweenValue<Quat> {
  static Quat change(Quat from, Quat to) {
    Quat d = (to * from.inverse()).normalized();
    if (d.w < 0) d = {-d.x, -d.y, -d.z, -d.w};
    return d;
  }
  static Quat at(Quat start, Quat change, double x) {
    float w = std::clamp(change.w, -1.f, 1.f);
    float angle = 2.f * std::acos(w) * kRad2Deg;
    Vec3 axis{change.x, change.y, change.z};
    if (angle < 1e-6f || axis.sqrLength() < 1e-12f) return start;
    return (Quat::angleAxis(angle * static_cast<float>(x), axis) * start).normalized();
  }
};

}  // namespace engine
