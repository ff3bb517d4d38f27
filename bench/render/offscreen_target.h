#pragma once
// A framebuffer of its own size (colour and depth), so frames of a phone's size are drawn
// whatever the window or the X screen measures.
#include "render/gl/gl.h"

namespace bench {

class OffscreenTarget {
 public:
  OffscreenTarget(int width, int height);
  ~OffscreenTarget();
  OffscreenTarget(const OffscreenTarget&) = delete;
  OffscreenTarget& operator=(const OffscreenTarget&) = delete;
  bool ok() const { return ok_; }
  void bind() const;

 private:
  GLuint framebuffer_ = 0, color_ = 0, depth_ = 0;
  bool ok_ = false;
};

}  // namespace bench
