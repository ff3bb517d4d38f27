/*
 * Derives one scale from the device's screen size and the reference size; the canvas size and both
 * point conversions follow from it, worked out anew on each call.
 */
#include "engine/ui/canvas.h"

#include <cmath>

#include "engine/engine.h"

namespace engine {

void Canvas::reflect(TypeBuilder<Canvas>& b) {
  b.field("referenceWidth", &Canvas::referenceWidth)
      .field("referenceHeight", &Canvas::referenceHeight)
      .field("matchWidthOrHeight", &Canvas::matchWidthOrHeight)
      .field("sortingOrder", &Canvas::sortingOrder);
}

float Canvas::scaleFor(Vec2 reference, Vec2 screen, float match) {
  // Without this, a zero reference would divide by zero and a zero screen would have no logarithm.
  if (reference.x <= 0 || reference.y <= 0 || screen.x <= 0 || screen.y <= 0) return 1;
  float m = clamp01(match);
  if (m == 0) return screen.x / reference.x;
  if (m == 1) return screen.y / reference.y;
  // Blended in log space so a match of 0.5 treats widening and heightening alike.
  float logScale = (1 - m) * std::log(screen.x / reference.x) + m * std::log(screen.y / reference.y);
  // Reference 1000 x 1000 on a 2000 x 500 screen with match 0.5: the logs of 2 and 0.5 cancel, so
  // the scale is 1.
  return std::exp(logScale);
}

Vec2 Canvas::screenSize() const {
  DeviceFacts f = world().device().facts();
  return {static_cast<float>(f.screenWidth), static_cast<float>(f.screenHeight)};
}

float Canvas::scaleFactor() const {
  return scaleFor({referenceWidth, referenceHeight}, screenSize(), matchWidthOrHeight);
}

Vec2 Canvas::size() const { return screenSize() * (1.f / scaleFactor()); }

}  // namespace engine
