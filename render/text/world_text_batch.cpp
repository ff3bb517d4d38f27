/*
 * Turns the world's visible texts into one list of triangles, rebuilt from nothing on each call.
 * It first gathers and sorts the labels, then lays each out as a single line in ems and maps that
 * line to world space through a Board. The order of the vertices is the drawing order: far labels
 * before near ones, and within a label the outline before the letters.
 */
#include "render/text/world_text_batch.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "engine/world.h"
#include "render/text/font_atlas.h"

namespace render {

namespace {

using engine::Vec3;

// The walk starts at the object itself, so a Canvas on it or on any ancestor counts.
bool onCanvas(const engine::GameObject& go) {
  for (const engine::Transform* t = &go.transform(); t; t = t->parent())
    if (t->gameObject().getComponent<engine::Canvas>()) return true;
  return false;
}

Vec3 column(const Mat4& m, int c) { return {m.at(0, c), m.at(1, c), m.at(2, c)}; }

// Maps positions in ems to world space; origin is where the pen starts on the baseline.
struct Board {
  Vec3 origin, right, up;  // right and up are one em long
  std::vector<WorldTextVertex>& out;

  void quad(float x0, float y0, float x1, float y1, const AtlasGlyph& g, engine::Color c) {
    // Glyph corners are y down from the baseline; the board's up is y up.
    auto at = [&](float x, float y, float u, float v) {
      Vec3 p = origin + right * x - up * y;
      return WorldTextVertex{p.x, p.y, p.z, u, v, c.r, c.g, c.b, c.a};
    };
    WorldTextVertex tl = at(x0, y0, g.u0, g.v0), tr = at(x1, y0, g.u1, g.v0);
    WorldTextVertex br = at(x1, y1, g.u1, g.v1), bl = at(x0, y1, g.u0, g.v1);
    // Two triangles, both counter-clockwise when the board is seen from its readable side.
    out.insert(out.end(), {bl, br, tr, bl, tr, tl});
  }
};

}  // namespace

void buildWorldTextBatch(const engine::World& world, const AtlasFonts& fonts, const CameraView& camera,
                         std::vector<WorldTextVertex>& out) {
  out.clear();
  const Mat4 turn = Mat4::rotation(camera.rotation.normalized());
  // The camera's own axes in world space, shared by all labels that face it, so their boards lie
  // parallel to the screen.
  const Vec3 camRight = column(turn, 0), camUp = column(turn, 1);
  // Farthest first: where two labels meet on screen the nearer one's outline is drawn over the
  // other, so the one in front stays whole.
  struct Shown {
    float distance;
    const engine::Text* text;
    Mat4 model;
  };
  std::vector<Shown> shown;
  for (const engine::Text* text : world.findObjectsOfType<engine::Text>()) {
    const engine::GameObject& go = text->gameObject();
    if (!text->enabled() || text->text.empty() || text->color.a <= 0 || go.destroyPending() ||
        !go.activeInHierarchy() || onCanvas(go))
      continue;
    const Mat4 model = worldMatrix(go.transform());
    shown.push_back({(camera.eye - column(model, 3)).length(), text, model});
  }
  // Being stable, the sort keeps labels at equal distance in the order the world listed them.
  std::stable_sort(shown.begin(), shown.end(), [](const Shown& a, const Shown& b) { return a.distance > b.distance; });
  for (const Shown& label : shown) {
    const engine::Text* text = label.text;
    const Mat4& model = label.model;
    // The length of the model's y axis is the object's vertical world scale; fontSize 5 at scale 2
    // gives an em of 1 unit.
    const float scale = column(model, 1).length();
    const float em = text->fontSize / 10.f * scale;
    // Written as a negated test so that NaN is skipped along with zero and negative sizes.
    if (!(em > 0) || !std::isfinite(em)) continue;
    Vec3 origin = column(model, 3);
    Vec3 toEye = camera.eye - origin;
    // An eye almost at the origin gives no usable direction, so the board then stays put.
    if (toEye.length() > 1e-4f) origin = origin + toEye.normalized() * kTowardEye;

    // Lay the line out in ems, then centre it on the object: across by its advance, up and down
    // by the digits' height (the ascent would leave it sitting high).
    std::vector<std::pair<const AtlasGlyph*, float>> line;
    float pen = 0;
    // nextCodePoint() advances i. A character without a glyph is left out and takes no width.
    for (size_t i = 0; i < text->text.size();) {
      const AtlasGlyph* g = fonts.glyph(nextCodePoint(text->text, i));
      if (!g) continue;
      line.push_back({g, pen});
      pen += g->advance;
    }
    if (line.empty()) continue;
    // Starting from 0 keeps the baseline inside the measured height.
    float top = 0, bottom = 0;
    for (const auto& placed : line) {
      top = std::min(top, placed.first->y0);
      bottom = std::max(bottom, placed.first->y1);
    }
    Vec3 right = camRight, up = camUp;
    if (!text->faceCamera) {
      right = column(model, 0).normalized();
      up = column(model, 1).normalized();
    }
    // With em 0.5, pen 2, top -0.7 and bottom 0, the start moves 0.5 left and 0.175 down, which
    // puts the middle of the text on the object.
    Board board{origin - right * (em * pen * 0.5f) + up * (em * (top + bottom) * 0.5f), right * em, up * em, out};
    const engine::Color outline{0.08f, 0.08f, 0.12f, text->color.a};
    const float d = kOutlineEms;
    // The factor 0.7 is close to 1/√2, so diagonal copies reach about as far as the straight ones.
    const float rings[8][2] = {{-d, 0},
                               {d, 0},
                               {0, -d},
                               {0, d},
                               {-d * 0.7f, -d * 0.7f},
                               {d * 0.7f, -d * 0.7f},
                               {-d * 0.7f, d * 0.7f},
                               {d * 0.7f, d * 0.7f}};
    // All outline copies go in before any letter, or a letter's outline would cover its neighbour.
    for (const auto& ring : rings)
      for (const auto& placed : line) {
        const AtlasGlyph& g = *placed.first;
        board.quad(placed.second + g.x0 + ring[0], g.y0 + ring[1], placed.second + g.x1 + ring[0], g.y1 + ring[1], g,
                   outline);
      }
    for (const auto& placed : line) {
      const AtlasGlyph& g = *placed.first;
      board.quad(placed.second + g.x0, g.y0, placed.second + g.x1, g.y1, g, text->color);
    }
  }
}

}  // namespace render
