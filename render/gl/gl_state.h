#pragma once
// Remembers what is bound and switched on, so passes can say what they need without caring
// what ran before, and redundant GL calls are skipped.
#include "render/gl/gl.h"
#include "render/viewport.h"

namespace render {

class GlState {
 public:
  void useProgram(GLuint program);
  void bindVertexArray(GLuint vao);
  void bindTexture(GLuint texture);  // unit 0
  void setDepth(bool test, bool write);
  void setBlend(bool on);  // premultiplied-free alpha blending
  void setViewport(int width, int height) { setViewport(Viewport{0, 0, width, height}); }
  void setViewport(const Viewport& viewport);
  const Viewport& viewport() const { return viewport_; }
  // After someone else touched GL state (a context change): forget everything.
  void reset();

 private:
  GLuint program_ = 0, vao_ = 0, texture_ = 0;
  int depthTest_ = -1, depthWrite_ = -1, blend_ = -1;
  Viewport viewport_{-1, -1, -1, -1};
};

}  // namespace render
