#pragma once
// Where a UI element sits inside its parent's rectangle:
//   anchor box = parent rect between anchorMin and anchorMax (fractions of the parent)
//   size       = anchor box size + sizeDelta
//   the pivot point (a fraction of the element) sits at the anchor box's pivot point + anchoredPosition
// The object's Transform adds its local position (x, y) to anchoredPosition and scales the
// element about its pivot, so moving or scaling the Transform moves or scales the element and
// its children. Rotation is ignored here.
#include "engine/component.h"
#include "engine/math.h"
#include "engine/reflection.h"
#include "engine/ui/rect.h"

namespace engine {

class Canvas;
class GameObject;

class RectTransform : public Component {
 public:
  static constexpr const char* kTypeName = "RectTransform";

  Vec2 anchoredPosition;
  Vec2 sizeDelta{100, 100};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};

  // The layout rule alone: this element's rectangle inside a parent rectangle, unscaled.
  Rect rectIn(const Rect& parent) const;
  // In canvas units, through the parents' rectangles and every scale on the way.
  Rect canvasRect() const;

  static void reflect(TypeBuilder<RectTransform>& b);
};

// The rectangle of any object under a canvas, in canvas units: a root canvas covers the whole
// canvas; an object without a RectTransform takes its parent's; outside any canvas the parent
// is a 1080 x 1920 rectangle.
Rect canvasRectOf(const GameObject& go);
// The outermost canvas above (or on) the object: it maps screen points for the whole tree.
Canvas* rootCanvasOf(const GameObject& go);

}  // namespace engine
