/*
 * Turns elapsed time into eased values and converts timing settings to and from JSON. The vector
 * and colour versions ease each component separately through changeValue, which gives the curves a
 * start and a change rather than an end. No state is kept, so callers pass the whole elapsed time
 * at each step, not a frame's delta.
 */
#include "ui/transition_easing.h"

namespace ui {

float Easing::Linear(float t, float b, float c, float d) { return b + c * (t / d); }

float Easing::EaseInQuad(float t, float b, float c, float d) {
  const float u = t / d;
  return b + c * u * u;
}

float Easing::EaseOutQuad(float t, float b, float c, float d) {
  const float u = t / d;
  return b - c * u * (u - 2);
}

// d must not be zero, as the three curves divide by it. InQuad and OutQuad are not EaseInQuad and
// EaseOutQuad; they fall to the default.
float Easing::changeValue(float from, float to, float t, float d, EaseType e) {
  switch (e) {
    case EaseType::Linear:
      return Linear(t, from, to - from, d);
    case EaseType::EaseInQuad:
      return EaseInQuad(t, from, to - from, d);
    case EaseType::EaseOutQuad:
      return EaseOutQuad(t, from, to - from, d);
    default:
      return 0;
  }
}

engine::Vec2 Easing::changeVector2(engine::Vec2 from, engine::Vec2 to, float t, float d, EaseType e) {
  return {changeValue(from.x, to.x, t, d, e), changeValue(from.y, to.y, t, d, e)};
}

engine::Vec3 Easing::changeVector3(engine::Vec3 from, engine::Vec3 to, float t, float d, EaseType e) {
  return {changeValue(from.x, to.x, t, d, e), changeValue(from.y, to.y, t, d, e), changeValue(from.z, to.z, t, d, e)};
}

engine::Color Easing::changeColor(engine::Color from, engine::Color to, float t, float d, EaseType e) {
  return {changeValue(from.r, to.r, t, d, e), changeValue(from.g, to.g, t, d, e), changeValue(from.b, to.b, t, d, e),
          changeValue(from.a, to.a, t, d, e)};
}

}  // namespace ui

namespace engine {

// The curve is stored as its number, EaseInQuad as 30 for example, so reordering EaseType changes
// the meaning of saved data.
nlohmann::json Codec<ui::TransitionParams>::save(const ui::TransitionParams& p) {
  return {{"duration", p.duration}, {"delay", p.delay}, {"easing", static_cast<int>(p.easing)}};
}

void Codec<ui::TransitionParams>::load(ui::TransitionParams& p, const nlohmann::json& j, LoadContext& ctx) {
  if (!j.is_object())
    throw FieldError("expected {\"duration\": ..., \"delay\": ..., \"easing\": ...}, got " + j.dump());
  if (j.contains("duration")) Codec<float>::load(p.duration, j["duration"], ctx);
  if (j.contains("delay")) Codec<float>::load(p.delay, j["delay"], ctx);
  if (j.contains("easing")) Codec<ui::EaseType>::load(p.easing, j["easing"], ctx);
}

}  // namespace engine
