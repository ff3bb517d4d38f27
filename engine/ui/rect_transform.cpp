/*
 * Works out where a UI object lands on its canvas. spaceOf climbs to the root canvas, or to the
 * topmost object and a default rectangle, then builds each level's layout and scale map on the way
 * back; toCanvas turns the last one into canvas units. Nothing is cached, so each query walks the
 * ancestors again.
 */
#include "engine/ui/rect_transform.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/ui/canvas.h"

namespace engine {

namespace {

Vec2 mul(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }

// An element's own layout rectangle and the map from layout units to canvas units
// (canvas = offset + layout * scale, per axis).
struct UiSpace {
  // Unscaled: children are laid out against this, and scaling enters only through offset and
  // scale.
  Rect layout;
  Vec2 offset{0, 0};
  Vec2 scale{1, 1};
};

const Rect kNoCanvasRect{{0, 0}, {1080, 1920}};

// A Canvas nested under another is no root; spaceOf lays it out like any other element.
bool isRootCanvas(const GameObject& go) {
  if (!go.getComponent<Canvas>()) return false;
  for (const Transform* t = go.transform().parent(); t; t = t->parent())
    if (t->gameObject().getComponent<Canvas>()) return false;
  return true;
}

UiSpace spaceOf(const GameObject& go) {
  if (isRootCanvas(go)) return {go.getComponent<Canvas>()->rect()};
  UiSpace parent{kNoCanvasRect};
  if (const Transform* p = go.transform().parent()) parent = spaceOf(p->gameObject());
  const RectTransform* rt = go.getComponent<RectTransform>();
  // This object's own Transform position and scale are passed over here too.
  if (!rt) return parent;

  UiSpace s;
  s.layout = rt->rectIn(parent.layout);
  const Transform& t = go.transform();
  s.layout.min += Vec2{t.localPosition->x, t.localPosition->y};
  // Scaling about the pivot, then the parent's map: the pivot stays where the parent puts it.
  Vec2 p = s.layout.min + mul(s.layout.size, rt->pivot);
  s.scale = mul(parent.scale, {t.localScale->x, t.localScale->y});
  // Solved so that p lands on the same point under both maps. With an identity parent, p.x = 100
  // and scale 2, offset is 100 - 200 = -100, and -100 + 100 * 2 is 100 again.
  s.offset = parent.offset + mul(p, parent.scale) - mul(p, s.scale);
  return s;
}

Rect toCanvas(const UiSpace& s) {
  Vec2 a = s.offset + mul(s.layout.min, s.scale);
  Vec2 b = s.offset + mul(s.layout.max(), s.scale);
  // A negative scale swaps the corners, so they are sorted to keep the size from going negative.
  Vec2 lo{std::min(a.x, b.x), std::min(a.y, b.y)};
  Vec2 hi{std::max(a.x, b.x), std::max(a.y, b.y)};
  return {lo, hi - lo};
}

}  // namespace

void RectTransform::reflect(TypeBuilder<RectTransform>& b) {
  b.field("anchoredPosition", &RectTransform::anchoredPosition)
      .field("sizeDelta", &RectTransform::sizeDelta)
      .field("pivot", &RectTransform::pivot)
      .field("anchorMin", &RectTransform::anchorMin)
      .field("anchorMax", &RectTransform::anchorMax);
}

Rect RectTransform::rectIn(const Rect& parent) const {
  Vec2 boxMin = parent.min + mul(parent.size, anchorMin);
  Vec2 boxMax = parent.min + mul(parent.size, anchorMax);
  // With a parent from 0 to 1000, anchors 0 and 1, pivot 0.5 and sizeDelta -40, the width is 960
  // and the element spans 20 to 980.
  Vec2 size = boxMax - boxMin + sizeDelta;
  Vec2 anchorPoint = boxMin + mul(boxMax - boxMin, pivot);
  Vec2 pivotPoint = anchorPoint + anchoredPosition;
  return {pivotPoint - mul(size, pivot), size};
}

Rect RectTransform::canvasRect() const { return canvasRectOf(gameObject()); }

Rect canvasRectOf(const GameObject& go) { return toCanvas(spaceOf(go)); }

Canvas* rootCanvasOf(const GameObject& go) {
  Canvas* found = nullptr;
  for (const Transform* t = &go.transform(); t; t = t->parent())
    if (Canvas* c = t->gameObject().getComponent<Canvas>()) found = c;
  return found;
}

}  // namespace engine
