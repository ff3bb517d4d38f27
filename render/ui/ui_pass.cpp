/*
 * Keeps the UI's shader, atlas texture and vertex buffer, and draws a frame's triangles in one
 * call. init creates them and records the layout of UiVertex; draw then uploads the new list and
 * relies on that layout, so init has to come first.
 */
#include "render/ui/ui_pass.h"

#include <cstddef>

#include "render/gl/coverage_texture.h"
#include "render/ui/ui_shaders.h"

namespace render {

bool UiPass::init(GlState& state, const FontAtlas& atlas) {
  bool ok = program_.build(shaders::kUiVertex, shaders::kUiFragment, "ui", report_);
  texture_ = makeCoverageTexture(state, atlas.size(), atlas.size(), atlas.pixels().data());
  glGenVertexArrays(1, &vao_);
  glGenBuffers(1, &vbo_);
  state.bindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  const GLsizei stride = sizeof(UiVertex);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(UiVertex, x)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(UiVertex, u)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(UiVertex, r)));
  glEnableVertexAttribArray(3);
  glVertexAttribPointer(3, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(UiVertex, lx)));
  glEnableVertexAttribArray(4);
  // Reads four consecutive floats from hx on: half width, half height, radius and softness.
  // Reordering those fields of UiVertex would silently change the shapes.
  glVertexAttribPointer(4, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(UiVertex, hx)));
  state.bindVertexArray(0);
  return ok;
}

void UiPass::draw(GlState& state, const std::vector<UiVertex>& vertices, int width, int height) {
  if (!program_ || vertices.empty()) return;
  // Without depth testing, the order of the list alone decides what covers what.
  state.setDepth(false, false);
  state.setBlend(true);
  state.useProgram(program_.id());
  // The shader divides pixel positions by this size: at width 800, x = 0 maps to -1, 400 to 0 and
  // 800 to 1.
  glUniform2f(program_.uniform("uScreen"), static_cast<float>(width), static_cast<float>(height));
  glUniform1i(program_.uniform("uAtlas"), 0);
  state.bindTexture(texture_);
  state.bindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  // The buffer is respecified in full, so the vertex count may differ from one call to the next.
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(UiVertex)), vertices.data(),
               GL_STREAM_DRAW);
  glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices.size()));
}

}  // namespace render
