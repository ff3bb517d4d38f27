/*
 * Reshapes tween progress from 0 to 1 into an eased value along the curve an enum picks.
 * evaluateEase clamps the progress, computes the sine, exponential and circular curves in place
 * and hands the other shaped ones to a helper per family. No state is kept between calls. The
 * optional overshoot means something else in each family that reads it: wave amplitude for
 * elastic, pull-back strength for back, number of legs for flash. Elastic and back results can
 * leave the 0 to 1 range.
 */
#include "engine/tween/ease.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr float kPiF = 3.14159265358979323846f;
constexpr float kBackOvershoot = 1.70158f;
constexpr float kFlashes = 3.f;

float power(float t, int n) {
  float r = 1;
  for (int i = 0; i < n; ++i) r *= t;
  return r;
}

float inPower(float t, int n) { return power(t, n); }
float outPower(float t, int n) { return 1 - power(1 - t, n); }
// Two half-size curves meeting at 0.5: for n = 2, t = 0.25 gives 0.125 and t = 0.75 gives 0.875.
float inOutPower(float t, int n) { return t < 0.5f ? power(2 * t, n) / 2 : 1 - power(2 - 2 * t, n) / 2; }

float outBounce(float t) {
  // n is d squared, so the first arc reaches exactly 1 at t = 1 / d. Each later arc is the same
  // parabola moved to its own low point, with an offset that brings both its edges back to 1;
  // changing one constant alone makes the curve jump.
  constexpr float n = 7.5625f, d = 2.75f;
  if (t < 1 / d) return n * t * t;
  if (t < 2 / d) {
    t -= 1.5f / d;
    return n * t * t + 0.75f;
  }
  if (t < 2.5f / d) {
    t -= 2.25f / d;
    return n * t * t + 0.9375f;
  }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}

// Amplitude a and period p; below an amplitude of 1 the wave starts at its crossing.
struct ElasticShape {
  float amplitude, period, shift;
};

ElasticShape elasticShape(Ease e, const EaseParams& p) {
  float amplitude = p.overshoot.value_or(1.f);
  float period = p.period.value_or(e == Ease::InOutElastic ? 0.45f : 0.3f);
  // The period is a divisor in wave, so zero must not get through.
  if (period <= 0) period = 0.3f;
  // An amplitude below 1 is raised to 1, as asin(1 / amplitude) would have no result. The shift
  // makes the wave equal -1 at u = 0, so OutElastic starts at 1 - 1 = 0; for amplitude 1 that is a
  // quarter period.
  if (amplitude < 1) return {1.f, period, period / 4};
  return {amplitude, period, period / (2 * kPiF) * std::asin(1 / amplitude)};
}

float wave(const ElasticShape& s, float decay, float u) {
  return s.amplitude * std::exp2(decay) * std::sin((u - s.shift) * 2 * kPiF / s.period);
}

float elastic(Ease e, float t, const EaseParams& p) {
  // The decay still leaves a factor of 2^-10 at the far end, so both ends are pinned to exact
  // values.
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  ElasticShape s = elasticShape(e, p);
  switch (e) {
    case Ease::InElastic:
      return -wave(s, 10 * (t - 1), t - 1);
    case Ease::OutElastic:
      return 1 + wave(s, -10 * t, t);
    default: {
      // u runs from -1 to 1; the In half and the Out half, each at half height, meet at 0.5 when u
      // is 0.
      float u = 2 * t - 1;
      return u < 0 ? -wave(s, 10 * u, u) / 2 : 1 + wave(s, -10 * u, u) / 2;
    }
  }
}

float back(Ease e, float t, float s) {
  switch (e) {
    case Ease::InBack:
      // With s = 1.70158 this dips to about -0.1 near t = 0.42 before climbing to 1.
      return (s + 1) * t * t * t - s * t * t;
    case Ease::OutBack: {
      float u = t - 1;
      return 1 + (s + 1) * u * u * u + s * u * u;
    }
    default: {
      // The stronger pull makes up for each half being drawn at half height.
      float s2 = s * 1.525f;
      if (t < 0.5f) {
        float u = 2 * t;
        return u * u * ((s2 + 1) * u - s2) / 2;
      }
      float u = 2 * t - 2;
      return (u * u * ((s2 + 1) * u + s2) + 2) / 2;
    }
  }
}

float flash(Ease e, float t, const EaseParams& p) {
  int flashes = std::max(1, static_cast<int>(std::lround(p.overshoot.value_or(kFlashes))));
  float period = std::clamp(p.period.value_or(0.f), -1.f, 1.f);
  // The period bends time instead of setting a wavelength: at t = 0.25, a period of 1 gives 0.5
  // and -1 gives 0.0625.
  t = std::pow(t, std::exp2(-period));
  float u = t * static_cast<float>(flashes);
  // The cap keeps t = 1 at the end of the last leg instead of the start of one more.
  int index = std::min(flashes - 1, static_cast<int>(u));
  float f = std::clamp(u - static_cast<float>(index), 0.f, 1.f);
  switch (e) {
    case Ease::InFlash:
      f = inPower(f, 2);
      break;
    case Ease::OutFlash:
      f = outPower(f, 2);
      break;
    case Ease::InOutFlash:
      f = inOutPower(f, 2);
      break;
    default:
      break;
  }
  // Odd legs run backwards, so the value goes up and down without jumps. With 3 legs, t = 0.4
  // gives u = 1.2, leg 1, f = 0.2 and a plain Flash result of 0.8. An odd number of legs ends at
  // 1, an even number at 0.
  return index % 2 == 0 ? f : 1 - f;
}

}  // namespace

float evaluateEase(Ease e, float t, const EaseParams& p) {
  // Progress outside the range holds the end values, and the circular curves rely on this to keep
  // their square roots real.
  t = std::clamp(t, 0.f, 1.f);
  switch (e) {
    case Ease::Linear:
      return t;
    case Ease::InSine:
      return 1 - std::cos(t * kPiF / 2);
    case Ease::OutSine:
      return std::sin(t * kPiF / 2);
    case Ease::InOutSine:
      return -(std::cos(kPiF * t) - 1) / 2;
    case Ease::InQuad:
      return inPower(t, 2);
    case Ease::OutQuad:
      return outPower(t, 2);
    case Ease::InOutQuad:
      return inOutPower(t, 2);
    case Ease::InCubic:
      return inPower(t, 3);
    case Ease::OutCubic:
      return outPower(t, 3);
    case Ease::InOutCubic:
      return inOutPower(t, 3);
    case Ease::InQuart:
      return inPower(t, 4);
    case Ease::OutQuart:
      return outPower(t, 4);
    case Ease::InOutQuart:
      return inOutPower(t, 4);
    case Ease::InQuint:
      return inPower(t, 5);
    case Ease::OutQuint:
      return outPower(t, 5);
    case Ease::InOutQuint:
      return inOutPower(t, 5);
    case Ease::InExpo:
      // The formula alone would give 2^-10 at t = 0, not 0.
      return t <= 0 ? 0 : std::exp2(10 * t - 10);
    case Ease::OutExpo:
      return t >= 1 ? 1 : 1 - std::exp2(-10 * t);
    case Ease::InOutExpo:
      if (t <= 0) return 0;
      if (t >= 1) return 1;
      return t < 0.5f ? std::exp2(20 * t - 10) / 2 : (2 - std::exp2(10 - 20 * t)) / 2;
    case Ease::InCirc:
      return 1 - std::sqrt(1 - t * t);
    case Ease::OutCirc:
      return std::sqrt(1 - (t - 1) * (t - 1));
    case Ease::InOutCirc:
      return t < 0.5f ? (1 - std::sqrt(1 - 4 * t * t)) / 2 : (std::sqrt(1 - (2 - 2 * t) * (2 - 2 * t)) + 1) / 2;
    case Ease::InElastic:
    case Ease::OutElastic:
    case Ease::InOutElastic:
      return elastic(e, t, p);
    case Ease::InBack:
    case Ease::OutBack:
    case Ease::InOutBack:
      return back(e, t, p.overshoot.value_or(kBackOvershoot));
    case Ease::InBounce:
      // An In bounce is the Out bounce turned around in both time and value.
      return 1 - outBounce(1 - t);
    case Ease::OutBounce:
      return outBounce(t);
    case Ease::InOutBounce:
      return t < 0.5f ? (1 - outBounce(1 - 2 * t)) / 2 : (1 + outBounce(2 * t - 1)) / 2;
    case Ease::Flash:
    case Ease::InFlash:
    case Ease::OutFlash:
    case Ease::InOutFlash:
      return flash(e, t, p);
  }
  return t;
}

const char* easeName(Ease e) {
  // Names are looked up by the enum's number, so their order must follow Ease; a name too few
  // would leave a null pointer at the end.
  static constexpr const char* kNames[kEaseCount] = {
      "Linear",    "InSine",     "OutSine",     "InOutSine",    "InQuad",    "OutQuad",    "InOutQuad",
      "InCubic",   "OutCubic",   "InOutCubic",  "InQuart",      "OutQuart",  "InOutQuart", "InQuint",
      "OutQuint",  "InOutQuint", "InExpo",      "OutExpo",      "InOutExpo", "InCirc",     "OutCirc",
      "InOutCirc", "InElastic",  "OutElastic",  "InOutElastic", "InBack",    "OutBack",    "InOutBack",
      "InBounce",  "OutBounce",  "InOutBounce", "Flash",        "InFlash",   "OutFlash",   "InOutFlash"};
  int i = static_cast<int>(e);
  return i >= 0 && i < kEaseCount ? kNames[i] : "Unknown";
}

}  // namespace engine
