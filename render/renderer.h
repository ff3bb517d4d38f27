#pragma once
// Draws one frame of a world into the current GL framebuffer: the sun's shadow map, sky, meshes,
// particles, the texts that stand in the world, then the UI canvases and any overlay of the
// front end's.
// Needs a current OpenGL ES 3.0 (or WebGL 2) context from construction on.
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "render/gl/gl_state.h"
#include "render/overlay/overlay.h"
#include "render/particles/particle_pass.h"
#include "render/scene/figure_rig.h"
#include "render/scene/frame_counts.h"
#include "render/scene/look.h"
#include "render/scene/scene_pass.h"
#include "render/text/atlas_fonts.h"
#include "render/text/font_atlas.h"
#include "render/text/world_text_pass.h"
#include "render/ui/ui_pass.h"
#include "render/viewport.h"

namespace engine {
class World;
}

namespace render {

struct RendererOptions {
  std::string fontPath;                            // a TrueType font for the UI
  float fontPixelHeight = 64;                      // baked size; larger text is scaled up from it
  std::function<void(const std::string&)> report;  // shader, mesh and font problems, once each
  ContentReader read;  // content files by path: meshes/<name>.glb, fonts/<atlas>.json and .png
};

class Renderer {
 public:
  explicit Renderer(RendererOptions options);
  // False when a shader failed; the frame is then drawn with what works.
  bool ready() const { return ready_; }
  // The whole width x height framebuffer is the game's picture.
  void draw(const engine::World& world, int width, int height, const Overlay* overlay = nullptr);
  // The picture (and the overlay) in `game`, the rest of the framebuffer black.
  void draw(const engine::World& world, int width, int height, const Viewport& game, const Overlay* overlay);
  // What the last draw cost.
  const FrameCounts& counts() const { return counts_; }
  Look& look() { return look_; }
  // A low-end device's drawing: no shadow pass and half the particles.
  void setLowEnd(bool on) {
    look_.shadows = !on;
    particleEvery_ = on ? 2 : 1;
  }

 private:
  RendererOptions options_;
  GlState state_;
  FontAtlas atlas_;
  AtlasFonts worldFonts_;
  ScenePass scene_;
  FigureRigs figures_;
  WorldTextPass worldText_;
  ParticlePass particles_;
  UiPass ui_;
  Look look_;
  std::vector<UiVertex> uiVertices_;
  std::vector<WorldTextVertex> worldTextVertices_;
  FrameCounts counts_;
  std::set<std::string> reported_;  // data problems found while drawing, told once each
  bool ready_ = false;
  int particleEvery_ = 1;
};

}  // namespace render
