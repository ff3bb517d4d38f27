#pragma once
// The root of a UI tree. Layout happens in canvas units: the canvas is referenceWidth units wide
// (with the default match of 0) whatever the screen, and as tall as the screen's shape makes it,
// so a layout made for 1080 x 1920 fills the width of any phone.
//   scale (screen pixels per canvas unit) = (screenW / refW)^(1 - match) * (screenH / refH)^match
// Screen points are pixels with the origin at the bottom-left, y up; canvas points likewise.
#include "engine/component.h"
#include "engine/math.h"
#include "engine/reflection.h"
#include "engine/ui/rect.h"

namespace engine {

class Canvas : public Component {
 public:
  static constexpr const char* kTypeName = "Canvas";

  float referenceWidth = 1080;
  float referenceHeight = 1920;
  // 0 follows the screen width, 1 the screen height, values between blend the two.
  float matchWidthOrHeight = 0;
  // Canvases with a higher order are drawn, and hit, above the others.
  int sortingOrder = 0;

  static float scaleFor(Vec2 reference, Vec2 screen, float match);

  Vec2 screenSize() const;
  float scaleFactor() const;
  Vec2 size() const;  // in canvas units
  Rect rect() const { return {{0, 0}, size()}; }
  Vec2 screenToCanvas(Vec2 screenPoint) const { return screenPoint * (1.f / scaleFactor()); }
  Vec2 canvasToScreen(Vec2 canvasPoint) const { return canvasPoint * scaleFactor(); }

  static void reflect(TypeBuilder<Canvas>& b);
};

}  // namespace engine
