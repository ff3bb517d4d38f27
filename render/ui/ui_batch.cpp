/*
 * Turns the active UI trees into one triangle list. buildUiBatch empties the list, then sends a
 * Walk with that canvas's own scale through each root canvas. The Walk recurses through the
 * children, appending to the shared vector, so position in the vector is draw order and later
 * triangles cover earlier ones.
 */
#include "render/ui/ui_batch.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_raycast.h"
#include "engine/world.h"

namespace render {

namespace {

using engine::Rect;

Rect toScreen(const Rect& r, float scale) { return {r.min * scale, r.size * scale}; }

struct Walk {
  const FontAtlas& atlas;
  float scale;
  std::vector<UiVertex>& out;

  void visit(const engine::GameObject& go) {
    // Returning before the child loop drops the whole subtree; a disabled Image or Text below
    // skips only itself.
    if (go.destroyPending() || !go.activeInHierarchy()) return;
    // Marks where this element's vertices begin, so the closing turn reaches it and its
    // descendants but nothing drawn earlier.
    const size_t first = out.size();
    const bool drawsHere = go.getComponent<engine::Image>() || go.getComponent<engine::Text>();
    float alpha = drawsHere ? engine::groupAlpha(go) : 1.f;
    Rect box = drawsHere ? toScreen(engine::canvasRectOf(go), scale) : Rect{};
    const engine::Button* button = go.getComponent<engine::Button>();
    const bool raised = button && button->enabled();
    for (const engine::Image* img : go.getComponents<engine::Image>()) {
      if (!img->enabled()) continue;
      engine::Color c = img->color;
      c.a *= alpha;
      Rect filled = box;
      // The left edge stays put: a 200 pixel box at 0.25 becomes 50 wide. Cutting before addPanel
      // means the corners are rounded on the shortened box.
      filled.size.x *= static_cast<float>(img->fillAmount);
      if (c.a > 0 && filled.size.x > 0 && filled.size.y > 0)
        addPanel(out, atlas, filled, c, std::max(img->cornerRadius, 0.f) * scale, raised);
    }
    for (const engine::Text* text : go.getComponents<engine::Text>()) {
      if (!text->enabled()) continue;
      engine::Color c = text->color;
      c.a *= alpha;
      if (c.a <= 0) continue;
      addText(out, atlas, *text, text->fontSize * scale, box, c);
    }
    for (const engine::Transform* child : go.transform().children()) visit(child->gameObject());
    // Must follow the children: their vertices, already turned about their own pivots, are then
    // carried round by this turn too.
    turnAboutPivot(go, first);
  }

  // An element turned about z (a wobbling icon) turns with what it holds, about its pivot; the
  // shapes keep their own frame, so rounded corners stay round.
  void turnAboutPivot(const engine::GameObject& go, size_t first) {
    const engine::Quat q = go.transform().localRotation;
    if (first == out.size() || q == engine::Quat{}) return;
    const float degrees = go.transform().localEulerAngles().z;
    if (std::abs(degrees) < 0.01f) return;
    const Rect box = toScreen(engine::canvasRectOf(go), scale);
    const auto* rect = go.getComponent<engine::RectTransform>();
    const engine::Vec2 pivot = rect ? rect->pivot : engine::Vec2{0.5f, 0.5f};
    const float px = box.min.x + box.size.x * pivot.x, py = box.min.y + box.size.y * pivot.y;
    const float a = degrees * 3.14159265f / 180.f, c = std::cos(a), sn = std::sin(a);
    // At 90 degrees a vertex 10 right of the pivot ends 10 above it.
    for (size_t i = first; i < out.size(); ++i) {
      const float dx = out[i].x - px, dy = out[i].y - py;
      out[i].x = px + dx * c - dy * sn;
      out[i].y = py + dx * sn + dy * c;
    }
  }
};

}  // namespace

void buildUiBatch(const engine::World& world, const FontAtlas& atlas, std::vector<UiVertex>& out) {
  out.clear();
  std::vector<engine::Canvas*> canvases = engine::rootCanvasesTopFirst(world);
  std::reverse(canvases.begin(), canvases.end());
  for (engine::Canvas* c : canvases) {
    Walk w{atlas, c->scaleFactor(), out};
    w.visit(c->gameObject());
  }
}

}  // namespace render
