/*
 * Flattens the UI trees into one triangle list whose order is the paint order. Root canvases are
 * taken from the bottom up, and a recursive walk writes an object's images, then its texts, then
 * its children. Canvas units become screen pixels through the canvas's scale factor, applied alike
 * to boxes, corner radii and font sizes.
 */
#include "render/ui/ui_batch.h"

#include <algorithm>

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
    // Returning here drops the whole subtree, not just this object.
    if (go.destroyPending() || !go.activeInHierarchy()) return;
    // Group alpha and the rectangle are worked out only for objects that can draw; plain
    // containers just pass the walk on.
    const bool drawsHere = go.getComponent<engine::Image>() || go.getComponent<engine::Text>();
    float alpha = drawsHere ? engine::groupAlpha(go) : 1.f;
    Rect box = drawsHere ? toScreen(engine::canvasRectOf(go), scale) : Rect{};
    const engine::Button* button = go.getComponent<engine::Button>();
    // A disabled button falls back to the flat look.
    const bool raised = button && button->enabled();
    for (const engine::Image* img : go.getComponents<engine::Image>()) {
      if (!img->enabled()) continue;
      engine::Color c = img->color;
      c.a *= alpha;
      Rect filled = box;
      // A 200-pixel box at fill 0.25 becomes 50 wide with its left edge unmoved, and the corners
      // are rounded on that shorter box.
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
  }
};

}  // namespace

void buildUiBatch(const engine::World& world, const FontAtlas& atlas, std::vector<UiVertex>& out) {
  out.clear();
  std::vector<engine::Canvas*> canvases = engine::rootCanvasesTopFirst(world);
  // The list arrives topmost first, but later triangles paint over earlier ones.
  std::reverse(canvases.begin(), canvases.end());
  for (engine::Canvas* c : canvases) {
    Walk w{atlas, c->scaleFactor(), out};
    w.visit(c->gameObject());
  }
}

}  // namespace render
