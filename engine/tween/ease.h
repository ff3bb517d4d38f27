#pragma once
// Easing curves: they map a tween's share of its time (0..1) to its share of the change. The
// standard curves keep their usual shapes; Back takes an overshoot, Elastic an amplitude and a
// period, and the Flash family a number of flashes and a period that moves them in time.
#include <functional>
#include <optional>

namespace engine {

enum class Ease {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InQuint,
  OutQuint,
  InOutQuint,
  InExpo,
  OutExpo,
  InOutExpo,
  InCirc,
  OutCirc,
  InOutCirc,
  InElastic,
  OutElastic,
  InOutElastic,
  InBack,
  OutBack,
  InOutBack,
  InBounce,
  OutBounce,
  InOutBounce,
  // The value flashes between start and end `overshoot` times (3 unless set); an even count ends
  // back at the start. Flash ramps each flash linearly, InFlash eases each one in, OutFlash out,
  // InOutFlash both. The period (-1..1) crowds the flashes towards the start when positive, so
  // the effect calms down, and towards the end when negative.
  Flash,
  InFlash,
  OutFlash,
  InOutFlash,
};

inline constexpr int kEaseCount = static_cast<int>(Ease::InOutFlash) + 1;

// Unset fields take each curve's usual value.
struct EaseParams {
  std::optional<float> overshoot;  // Back: overshoot 1.70158; Elastic: amplitude 1; Flash: flashes 3
  std::optional<float> period;     // Elastic: 0.3 (InOut 0.45); Flash: 0
};

using EaseFunction = std::function<float(float)>;

// t is clamped to 0..1; the result may leave 0..1 for Back and Elastic.
float evaluateEase(Ease ease, float t, const EaseParams& params = {});
const char* easeName(Ease ease);

// What a tween carries: a named curve with its parameters, or a function of the game's own.
struct EaseCurve {
  Ease ease = Ease::OutQuad;
  EaseParams params;
  EaseFunction custom;

  float operator()(float t) const { return custom ? custom(t) : evaluateEase(ease, t, params); }
};

}  // namespace engine
