#include "render/ui/ui_batch.h"

#include <algorithm>

#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_raycast.h"
#include "engine/world.h"
#include "render/text/text_layout.h"

namespace render {

namespace {

using engine::Rect;

void quad(std::vector<UiVertex>& out, const Rect& r, float u0, float v0, float u1, float v1, engine::Color c) {
  float x0 = r.min.x, y0 = r.min.y, x1 = r.max().x, y1 = r.max().y;
  // v0 is the top row of the atlas, at the rectangle's upper edge.
  UiVertex bl{x0, y0, u0, v1, c.r, c.g, c.b, c.a}, br{x1, y0, u1, v1, c.r, c.g, c.b, c.a};
  UiVertex tr{x1, y1, u1, v0, c.r, c.g, c.b, c.a}, tl{x0, y1, u0, v0, c.r, c.g, c.b, c.a};
  out.insert(out.end(), {bl, br, tr, bl, tr, tl});
}

Rect toScreen(const Rect& r, float scale) { return {r.min * scale, r.size * scale}; }

struct Walk {
  const FontAtlas& atlas;
  float scale;
  std::vector<UiVertex>& out;

  void visit(const engine::GameObject& go) {
    if (go.destroyPending() || !go.activeInHierarchy()) return;
    const bool drawsHere = go.getComponent<engine::Image>() || go.getComponent<engine::Text>();
    float alpha = drawsHere ? engine::groupAlpha(go) : 1.f;
    Rect box = drawsHere ? toScreen(engine::canvasRectOf(go), scale) : Rect{};
    for (const engine::Image* img : go.getComponents<engine::Image>()) {
      if (!img->enabled()) continue;
      engine::Color c = img->color;
      c.a *= alpha;
      Rect filled = box;
      filled.size.x *= static_cast<float>(img->fillAmount);
      if (c.a > 0 && filled.size.x > 0 && filled.size.y > 0)
        quad(out, filled, atlas.solidU(), atlas.solidV(), atlas.solidU(), atlas.solidV(), c);
    }
    for (const engine::Text* text : go.getComponents<engine::Text>()) {
      if (!text->enabled()) continue;
      engine::Color c = text->color;
      c.a *= alpha;
      if (c.a <= 0) continue;
      for (const GlyphQuad& g : layoutText(atlas, text->text, text->fontSize * scale, box, text->alignment))
        quad(out, g.screen, g.u0, g.v0, g.u1, g.v1, c);
    }
    for (const engine::Transform* child : go.transform().children()) visit(child->gameObject());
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
