/*
 * Holds the GL objects for world text and draws a prepared vertex list in one call. Setup uploads
 * the atlas and records the vertex layout once; drawing replaces the buffer's contents and reuses
 * that layout. init must run before draw, with a GL context current.
 */
#include "render/text/world_text_pass.h"

#include <cstddef>

#include "render/gl/coverage_texture.h"
#include "render/text/world_text_shaders.h"

namespace render {

// The result reports only the shader build; the texture and buffers are created either way.
bool WorldTextPass::init(GlState& state, const AtlasFonts& fonts) {
  bool ok = program_.build(shaders::kWorldTextVertex, shaders::kWorldTextFragment, "world text", report_);
  const std::uint8_t none = 0;
  // Fonts without pixels get a single texel of zero coverage, so the texture still has a valid
  // size.
  const bool empty = fonts.pixels().empty();
  texture_ = makeCoverageTexture(state, empty ? 1 : fonts.width(), empty ? 1 : fonts.height(),
                                 empty ? &none : fonts.pixels().data());
  glGenVertexArrays(1, &vao_);
  glGenBuffers(1, &vbo_);
  state.bindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  const GLsizei stride = sizeof(WorldTextVertex);
  glEnableVertexAttribArray(0);
  // Each attribute pointer captures the buffer bound at that moment, so the buffer is bound first.
  // The indices 0, 1 and 2 must match the locations in the vertex shader.
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(WorldTextVertex, x)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(WorldTextVertex, u)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(WorldTextVertex, r)));
  state.bindVertexArray(0);
  return ok;
}

void WorldTextPass::draw(GlState& state, const CameraView& camera, const std::vector<WorldTextVertex>& vertices) {
  if (!program_ || vertices.empty()) return;
  state.setDepth(true, false);
  state.setBlend(true);
  state.useProgram(program_.id());
  Mat4 viewProj = camera.projection * camera.view;
  glUniformMatrix4fv(program_.uniform("uViewProj"), 1, GL_FALSE, viewProj.m);
  glUniform1i(program_.uniform("uAtlas"), 0);
  state.bindTexture(texture_);
  state.bindVertexArray(vao_);
  // The array buffer binding is not part of the vertex array's state, so it must be set again
  // before the upload.
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(WorldTextVertex)), vertices.data(),
               GL_STREAM_DRAW);
  glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices.size()));
}

}  // namespace render
