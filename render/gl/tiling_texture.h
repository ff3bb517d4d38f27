#pragma once
// A one-channel texture that repeats across a surface (scrolling strips), mipmapped so a strip far
// down the track does not shimmer. Made and bound on its own texture unit, leaving unit 0 as the
// state cache knows it.
#include <cstdint>

#include "render/gl/gl.h"

namespace render {

constexpr int kTilingTextureUnit = 2;

GLuint makeTilingTexture(int width, int height, const std::uint8_t* pixels);
// Binds it (0: none) on the tiling unit.
void bindTilingTexture(GLuint texture);

}  // namespace render
