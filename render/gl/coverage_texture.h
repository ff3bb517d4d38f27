#pragma once
// A one-channel texture of glyph coverage (font atlases), filtered and clamped at its edges.
#include <cstdint>

#include "render/gl/gl.h"
#include "render/gl/gl_state.h"

namespace render {

// Uploads width x height bytes into a new texture, left bound on unit 0; returns its name.
GLuint makeCoverageTexture(GlState& state, int width, int height, const std::uint8_t* pixels);

}  // namespace render
