/*
 * Maps the slider's normalized value linearly onto the knob's range: 0.25 between -400 and 400
 * gives -200.
 */
#include "economy/reward/slider_handle.h"

namespace economy {

void SliderHandle::lateUpdate() {
  if (slider) transform().localPosition.edit().x = minX + (maxX - minX) * slider->normalizedValue();
}

void SliderHandle::reflect(engine::TypeBuilder<SliderHandle>& b) {
  b.field("slider", &SliderHandle::slider).field("minX", &SliderHandle::minX).field("maxX", &SliderHandle::maxX);
}

}  // namespace economy
