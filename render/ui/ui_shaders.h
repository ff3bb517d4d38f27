#pragma once
// The GLSL ES 3.00 shaders of the UI pass.

namespace render::shaders {

extern const char* const kUiVertex;
extern const char* const kUiFragment;

}  // namespace render::shaders
