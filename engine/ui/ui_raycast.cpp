/*
 * Finds the element under a tap and clicks the Button that owns it. A screen raycast tries root
 * canvases from the top down; within one, a tree walk in draw order keeps the last match, and
 * buttonAbove then climbs from that hit to a button. tapScreenPoint and tappableButtons depend on
 * this hit test, while tapObject goes straight to a button by path and ignores what covers it.
 */
#include "engine/ui/ui_raycast.h"

#include <algorithm>
#include <cstdio>

#include "engine/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"

namespace engine {

namespace {

bool catchesTaps(const GameObject& go) {
  for (const Graphic* g : go.getComponents<Graphic>())
    if (g->raycastTarget && g->isActiveAndEnabled()) return true;
  for (const Button* b : go.getComponents<Button>())
    if (b->isActiveAndEnabled()) return true;
  for (const Slider* s : go.getComponents<Slider>())
    if (s->isActiveAndEnabled()) return true;
  return false;
}

// Testing enabled() alone is enough here, because findTopmost has already turned away inactive
// objects.
bool groupLetsTapsThrough(const GameObject& go) {
  for (const CanvasGroup* g : go.getComponents<CanvasGroup>())
    if (g->enabled() && !g->blocksRaycasts) return true;
  return false;
}

// A parent is tested before its children and each match overwrites the last. If a panel and its
// children A and B all contain p, top becomes the panel, then A, then B.
void findTopmost(const GameObject& go, Vec2 p, const GameObject*& top) {
  // Returning here drops the whole subtree, so a group that lets taps through does so for its
  // descendants too.
  if (go.destroyPending() || !go.activeInHierarchy() || groupLetsTapsThrough(go)) return;
  if (catchesTaps(go) && canvasRectOf(go).contains(p)) top = &go;
  // Children are visited even when p is outside this object's rectangle, so a child that sticks
  // out of its parent can still be hit.
  for (const Transform* child : go.transform().children()) findTopmost(child->gameObject(), p, top);
}

// A disabled button does not end the climb; an active one further up can still take the tap.
Button* buttonAbove(GameObject* hit) {
  for (Transform* t = hit ? &hit->transform() : nullptr; t; t = t->parent())
    for (Button* b : t->gameObject().getComponents<Button>())
      if (b->isActiveAndEnabled()) return b;
  return nullptr;
}

std::string describePoint(Vec2 p) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "(%g, %g)", static_cast<double>(p.x), static_cast<double>(p.y));
  return buf;
}

}  // namespace

std::vector<Canvas*> rootCanvasesTopFirst(const World& world) {
  std::vector<Canvas*> all;
  for (Canvas* c : world.findObjectsOfType<Canvas>())
    if (c->isActiveAndEnabled() && rootCanvasOf(c->gameObject()) == c) all.push_back(c);
  // Reversing first makes the stable sort put later canvases first on a tie. Scene order A(1),
  // B(0), C(1) becomes C, B, A and then sorts to C, A, B.
  std::reverse(all.begin(), all.end());
  std::stable_sort(all.begin(), all.end(),
                   [](const Canvas* a, const Canvas* b) { return a->sortingOrder > b->sortingOrder; });
  return all;
}

GameObject* raycastCanvas(const Canvas& canvas, Vec2 canvasPoint) {
  const GameObject* top = nullptr;
  findTopmost(canvas.gameObject(), canvasPoint, top);
  return const_cast<GameObject*>(top);
}

GameObject* raycastScreen(const World& world, Vec2 screenPoint) {
  // The first canvas with a hit ends the search, even if that hit has no button, so lower canvases
  // stay covered.
  for (Canvas* c : rootCanvasesTopFirst(world))
    if (GameObject* hit = raycastCanvas(*c, c->screenToCanvas(screenPoint))) return hit;
  return nullptr;
}

Button* buttonAtCanvasPoint(const Canvas& canvas, Vec2 canvasPoint) {
  return buttonAbove(raycastCanvas(canvas, canvasPoint));
}
Button* buttonAtScreenPoint(const World& world, Vec2 screenPoint) {
  return buttonAbove(raycastScreen(world, screenPoint));
}

Rect screenRectOf(const GameObject& go) {
  const Rect r = canvasRectOf(go);
  const Canvas* canvas = rootCanvasOf(go);
  if (!canvas) return r;
  // The size is mapped like a point, which holds only while canvasToScreen scales without an
  // offset.
  return {canvas->canvasToScreen(r.min), canvas->canvasToScreen(r.size)};
}

namespace {
void collectButtons(const GameObject& go, std::vector<Button*>& out) {
  if (go.destroyPending() || !go.activeInHierarchy()) return;
  for (Button* b : go.getComponents<Button>())
    if (b->whyNotClickable().empty()) out.push_back(b);
  for (const Transform* child : go.transform().children()) collectButtons(child->gameObject(), out);
}
}  // namespace

std::vector<Button*> tappableButtons(const World& world) {
  std::vector<Button*> all, out;
  for (Canvas* c : rootCanvasesTopFirst(world)) collectButtons(c->gameObject(), all);
  // Only the centre counts: a button whose centre is covered is left out even if its edges are
  // free.
  for (Button* b : all)
    if (buttonAtScreenPoint(world, screenRectOf(b->gameObject()).center()) == b) out.push_back(b);
  return out;
}

std::string tapObject(World& world, const std::string& path) {
  GameObject* go = world.find(path);
  if (!go) return "no object \"" + path + "\"";
  Button* b = go->getComponent<Button>();
  if (!b) return "\"" + go->path() + "\" has no Button";
  std::string why = b->whyNotClickable();
  if (!why.empty()) return why;
  b->click();
  return {};
}

std::string tapScreenPoint(World& world, Vec2 screenPoint) {
  GameObject* hit = raycastScreen(world, screenPoint);
  if (!hit) return "nothing to tap at " + describePoint(screenPoint);
  Button* b = buttonAbove(hit);
  if (!b) return "the tap at " + describePoint(screenPoint) + " lands on \"" + hit->path() + "\", which has no Button";
  std::string why = b->whyNotClickable();
  if (!why.empty()) return why;
  b->click();
  return {};
}

}  // namespace engine
