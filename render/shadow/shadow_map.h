#pragma once
// The sun's depth map: a depth texture with comparison on, so one filtered lookup in the mesh
// shader already blends four texels (the base of the soft edge), and a framebuffer to draw it.
#include "render/gl/gl.h"
#include "render/gl/gl_state.h"

namespace render {

class ShadowMap {
 public:
  static constexpr int kSize = 1024;

  ShadowMap() = default;
  ShadowMap(const ShadowMap&) = delete;
  ShadowMap& operator=(const ShadowMap&) = delete;
  ~ShadowMap();

  // False when the driver cannot make the framebuffer: meshes are then drawn unshadowed.
  bool init();
  explicit operator bool() const { return framebuffer_ != 0; }
  // Binds the map's framebuffer and viewport and clears it; end() returns to the framebuffer
  // and the viewport that were in use before (the window's, or an off-screen target).
  void begin(GlState& state);
  void end(GlState& state);
  GLuint texture() const { return texture_; }

 private:
  GLuint texture_ = 0, framebuffer_ = 0, outer_ = 0;
  Viewport outerViewport_;
};

}  // namespace render
