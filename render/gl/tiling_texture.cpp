/*
 * Uploads one-byte texels as a mipmapped, repeating texture and binds such textures for drawing,
 * both on the tiling unit. Each function ends with unit 0 active again, the unit GlState binds on.
 */
#include "render/gl/tiling_texture.h"

namespace render {

GLuint makeTilingTexture(int width, int height, const std::uint8_t* pixels) {
  GLuint texture = 0;
  glGenTextures(1, &texture);
  glActiveTexture(GL_TEXTURE0 + kTilingTextureUnit);
  glBindTexture(GL_TEXTURE_2D, texture);
  // Rows come without padding; under GL's default alignment of 4, a row 5 texels wide would be
  // read as 8 bytes.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, width, height, 0, GL_RED, GL_UNSIGNED_BYTE, pixels);
  glGenerateMipmap(GL_TEXTURE_2D);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
  glActiveTexture(GL_TEXTURE0);
  return texture;
}

void bindTilingTexture(GLuint texture) {
  glActiveTexture(GL_TEXTURE0 + kTilingTextureUnit);
  glBindTexture(GL_TEXTURE_2D, texture);
  glActiveTexture(GL_TEXTURE0);
}

}  // namespace render
