#pragma once
// The UI pass: the font atlas as a texture and the frame's UI triangles, drawn over the scene.
#include <functional>
#include <string>
#include <vector>

#include "render/gl/gl_state.h"
#include "render/gl/program.h"
#include "render/text/font_atlas.h"
#include "render/ui/ui_batch.h"

namespace render {

class UiPass {
 public:
  explicit UiPass(std::function<void(const std::string&)> report) : report_(std::move(report)) {}
  bool init(GlState& state, const FontAtlas& atlas);
  void draw(GlState& state, const std::vector<UiVertex>& vertices, int width, int height);

 private:
  std::function<void(const std::string&)> report_;
  Program program_;
  GLuint texture_ = 0, vao_ = 0, vbo_ = 0;
};

}  // namespace render
