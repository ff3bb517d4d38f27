/*
 * Makes a depth-only framebuffer and brackets the drawing of the shadow casters into it. init()
 * has to succeed before begin() is used, and the GL context must be current for both and for the
 * destructor. begin() keeps the outer framebuffer and viewport in members for end() to restore, so
 * the calls come in pairs and do not nest.
 */
#include "render/shadow/shadow_map.h"

namespace render {

ShadowMap::~ShadowMap() {
  if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
  if (texture_) glDeleteTextures(1, &texture_);
}

bool ShadowMap::init() {
  glGenTextures(1, &texture_);
  // Working on unit 1 leaves unit 0's binding alone; the map stays bound to unit 1.
  glActiveTexture(GL_TEXTURE1);
  glBindTexture(GL_TEXTURE_2D, texture_);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, kSize, kSize, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, nullptr);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
  glActiveTexture(GL_TEXTURE0);

  glGenFramebuffers(1, &framebuffer_);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture_, 0);
  GLenum none = GL_NONE;
  glDrawBuffers(1, &none);
  glReadBuffer(GL_NONE);
  bool ok = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  if (!ok) {
    glDeleteFramebuffers(1, &framebuffer_);
    framebuffer_ = 0;
  }
  return ok;
}

void ShadowMap::begin(GlState& state) {
  GLint current = 0;
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &current);
  outer_ = static_cast<GLuint>(current);
  outerViewport_ = state.viewport();
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  state.setViewport(kSize, kSize);
  // glClear skips depth while depth writes are masked, so this state is set first.
  state.setDepth(true, true);
  glClear(GL_DEPTH_BUFFER_BIT);
}

void ShadowMap::end(GlState& state) {
  glBindFramebuffer(GL_FRAMEBUFFER, outer_);
  state.setViewport(outerViewport_);
}

}  // namespace render
