/*
 * Each setter compares the wanted state with the last one recorded here and calls GL only when
 * they differ, then records the new one. The records stay true only while these states change
 * through this class, so reset has to follow any outside change.
 */
#include "render/gl/gl_state.h"

namespace render {

void GlState::useProgram(GLuint program) {
  if (program == program_) return;
  glUseProgram(program);
  program_ = program;
}

void GlState::bindVertexArray(GLuint vao) {
  if (vao == vao_) return;
  glBindVertexArray(vao);
  vao_ = vao;
}

void GlState::bindTexture(GLuint texture) {
  if (texture == texture_) return;
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, texture);
  texture_ = texture;
}

// Both records start at -1, which equals neither 0 nor 1, so the first call reaches GL whichever
// values it asks for.
void GlState::setDepth(bool test, bool write) {
  if (int(test) != depthTest_) {
    test ? glEnable(GL_DEPTH_TEST) : glDisable(GL_DEPTH_TEST);
    depthTest_ = test;
  }
  if (int(write) != depthWrite_) {
    glDepthMask(write ? GL_TRUE : GL_FALSE);
    depthWrite_ = write;
  }
}

void GlState::setBlend(bool on) {
  if (int(on) == blend_) return;
  if (on) {
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  } else {
    glDisable(GL_BLEND);
  }
  blend_ = on;
}

void GlState::setViewport(const Viewport& viewport) {
  if (viewport == viewport_) return;
  glViewport(viewport.x, viewport.y, viewport.width, viewport.height);
  viewport_ = viewport;
}

void GlState::reset() { *this = GlState{}; }

}  // namespace render
