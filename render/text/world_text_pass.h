#pragma once
// Draws the world's texts after the meshes: depth-tested so a track piece in front hides them,
// without writing depth so the outline and letters of one label layer cleanly.
#include <functional>
#include <string>
#include <vector>

#include "render/gl/gl_state.h"
#include "render/gl/program.h"
#include "render/text/atlas_fonts.h"
#include "render/text/world_text_batch.h"

namespace render {

class WorldTextPass {
 public:
  explicit WorldTextPass(std::function<void(const std::string&)> report) : report_(std::move(report)) {}
  bool init(GlState& state, const AtlasFonts& fonts);
  void draw(GlState& state, const CameraView& camera, const std::vector<WorldTextVertex>& vertices);

 private:
  std::function<void(const std::string&)> report_;
  Program program_;
  GLuint texture_ = 0, vao_ = 0, vbo_ = 0;
};

}  // namespace render
