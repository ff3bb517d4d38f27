#pragma once
// The timing of the interface transitions: how a run repeats, which curve it follows, and the
// curves themselves. Only three curves are worked out; every other choice gives zero while the
// run lasts, so an element set up with one shows its end value only when the run ends.
#include <vector>

#include "engine/codec.h"
#include "engine/math.h"

namespace ui {

enum class TweenType { Once = 0, Loop = 1, PingPong = 2 };

enum class EaseType {
  Linear = 0,
  InBack,
  InBounce,
  InCirc,
  InCubic,
  InElastic,
  InExpo,
  InOutBack,
  InOutBounce,
  InOutCirc,
  InOutCubic,
  InOutExpo,
  InOutFlash,
  InOutQuad,
  InOutQuart,
  InOutQuint,
  InOutSine,
  InQuad,
  InQuart,
  InSine,
  OutBack,
  OutBounce,
  OutCirc,
  OutCubic,
  OutElastic,
  OutExpo,
  OutQuad,
  OutQuart,
  OutQuint,
  OutSine,
  EaseInQuad,
  EaseOutQuad,
};

// One timing set.
struct TransitionParams {
  float duration = 1;
  float delay = 0;
  EaseType easing = EaseType::Linear;
};

// from, to, elapsed t, duration d; the change c = to - from and u = t / d are not clamped.
struct Easing {
  static float Linear(float t, float b, float c, float d);
  static float EaseInQuad(float t, float b, float c, float d);
  static float EaseOutQuad(float t, float b, float c, float d);

  static float changeValue(float from, float to, float t, float d, EaseType e);
  static engine::Vec2 changeVector2(engine::Vec2 from, engine::Vec2 to, float t, float d, EaseType e);
  static engine::Vec3 changeVector3(engine::Vec3 from, engine::Vec3 to, float t, float d, EaseType e);
  static engine::Color changeColor(engine::Color from, engine::Color to, float t, float d, EaseType e);
};

}  // namespace ui

namespace engine {

// Written as {"duration": 1, "delay": 0, "easing": 0}; a missing part keeps its value.
template <>
struct Codec<ui::TransitionParams> : CodecBase<ui::TransitionParams> {
  static nlohmann::json save(const ui::TransitionParams& p);
  static void load(ui::TransitionParams& p, const nlohmann::json& j, LoadContext& ctx);
};

}  // namespace engine
