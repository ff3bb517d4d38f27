#pragma once
// A float that stays within 0..1 however it is written (a fill amount, a group's alpha): code
// assigns and reads it like a float, and scene data is clamped as it loads.
#include <cmath>

#include "engine/codec.h"
#include "engine/math.h"

namespace engine {

class Fraction {
 public:
  constexpr Fraction() = default;
  Fraction(float v) : value_(clamped(v)) {}
  Fraction& operator=(float v) {
    value_ = clamped(v);
    return *this;
  }
  Fraction& operator+=(float d) { return *this = value_ + d; }
  Fraction& operator-=(float d) { return *this = value_ - d; }
  operator float() const { return value_; }
  float value() const { return value_; }

 private:
  static float clamped(float v) { return std::isnan(v) ? 0.f : clamp01(v); }
  float value_ = 0;
};

template <>
struct Codec<Fraction> : CodecBase<Fraction> {
  static nlohmann::json save(Fraction v) { return v.value(); }
  static void load(Fraction& v, const nlohmann::json& j, LoadContext&) { v = jsonNumber(j); }
};

}  // namespace engine
