/*
 * Holds a number inside a range and announces its changes. Writes to the value pass through
 * clampValue, and only setValue, which setNormalizedValue also uses, runs onValueChanged.
 */
#include "engine/ui/slider.h"

#include <algorithm>
#include <cmath>

#include "engine/engine.h"

namespace engine {

void Slider::reflect(TypeBuilder<Slider>& b) {
  b.field("minValue", &Slider::minValue)
      .field("maxValue", &Slider::maxValue)
      .field("wholeNumbers", &Slider::wholeNumbers)
      .field("interactable", &Slider::interactable)
      .field("onValueChanged", &Slider::onValueChanged)
      .property<float>(
          "value", [](const Slider& s) { return s.value(); }, [](Slider& s, float v) { s.setValueWithoutNotify(v); })
      .op("SetValue", &Slider::setValue);
}

float Slider::clampValue(float v) const {
  // The ends may be set in either order, but std::clamp needs lo <= hi.
  float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
  if (std::isnan(v)) v = lo;
  v = std::clamp(v, lo, hi);
  return wholeNumbers ? std::round(v) : v;
}

void Slider::setValue(float v) {
  float next = clampValue(v);
  // Compared after clamping, so pushing past an end already reached is silent: at 1 in 0..1,
  // setting 5 calls nothing.
  if (next == value_) return;
  value_ = next;
  invokeUiEvent(*this, "onValueChanged", onValueChanged, value_);
}

float Slider::normalizedValue() const {
  float range = maxValue - minValue;
  // An empty range reads as 0 instead of dividing by zero.
  return range == 0 ? 0 : (value_ - minValue) / range;
}

void Slider::setNormalizedValue(float t) { setValue(minValue + clamp01(t) * (maxValue - minValue)); }

}  // namespace engine
