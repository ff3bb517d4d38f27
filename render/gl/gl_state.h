#pragma once
// Remembers what is bound and switched on, so passes can say what they need without caring
// what ran before, and redundant GL calls are skipped.
#include "render/gl/gl.h"

namespace render {

class GlState {
 public:
  void useProgram(GLuint program);
  void bindVertexArray(GLuint vao);
  void bindTexture(GLuint texture);  // unit 0
  void setDepth(bool test, bool write);
  void setBlend(bool on);             // premultiplied-free alpha blending
  void setViewport(int width, int height);
  // After someone else touched GL state (a context change): forget everything.
  void reset();

 private:
  GLuint program_ = 0, vao_ = 0, texture_ = 0;
  int depthTest_ = -1, depthWrite_ = -1, blend_ = -1;
  int width_ = -1, height_ = -1;
};

}  // namespace render
