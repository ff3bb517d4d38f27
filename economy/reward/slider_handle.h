#pragma once
// The knob of a slider: placed along its local x between minX and maxX by the slider's value,
// since the interface's sliders carry only a value.
#include "engine/engine.h"
#include "engine/ui/slider.h"

namespace economy {

class SliderHandle : public engine::Component {
 public:
  static constexpr const char* kTypeName = "SliderHandle";

  engine::Ref<engine::Slider> slider;
  float minX = -400, maxX = 400;

  void lateUpdate() override;

  static void reflect(engine::TypeBuilder<SliderHandle>& b);
};

}  // namespace economy
