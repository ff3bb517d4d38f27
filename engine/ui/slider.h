#pragma once
// A value between minValue and maxValue (0 and 1 unless set), kept within them however it is
// set. Changing the value from code calls onValueChanged with the new value; loading scene data
// and setValueWithoutNotify do not.
#include "engine/component.h"
#include "engine/reflection.h"
#include "engine/ui/ui_event.h"

namespace engine {

class Slider : public Component {
 public:
  static constexpr const char* kTypeName = "Slider";

  float minValue = 0;
  float maxValue = 1;
  bool wholeNumbers = false;
  bool interactable = true;
  UiValueEvent onValueChanged;

  float value() const { return value_; }
  void setValue(float v);
  void setValueWithoutNotify(float v) { value_ = clampValue(v); }
  // 0..1 across the range.
  float normalizedValue() const;
  void setNormalizedValue(float t);

  // Scene keys load in name order, so the value is clamped again once the range is known.
  void awake() override { value_ = clampValue(value_); }

  static void reflect(TypeBuilder<Slider>& b);

 private:
  float clampValue(float v) const;
  float value_ = 0;
};

}  // namespace engine
