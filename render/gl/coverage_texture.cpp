/*
 * Uploads single-byte glyph coverage as a GL_R8 texture, binding through GlState so its record
 * stays true.
 */
#include "render/gl/coverage_texture.h"

namespace render {

GLuint makeCoverageTexture(GlState& state, int width, int height, const std::uint8_t* pixels) {
  GLuint texture = 0;
  glGenTextures(1, &texture);
  state.bindTexture(texture);
  // Rows are tightly packed; the default alignment of 4 would read a 5-byte row as 8.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, width, height, 0, GL_RED, GL_UNSIGNED_BYTE, pixels);
  // The default minifying filter needs mipmaps, and only level 0 exists.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  return texture;
}

}  // namespace render
