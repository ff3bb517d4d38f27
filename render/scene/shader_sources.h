#pragma once
// The GLSL ES 3.00 shaders of the 3D scene.

namespace render::shaders {

extern const char* const kMeshVertex;
extern const char* const kMeshFragment;
extern const char* const kShadowVertex;
extern const char* const kShadowFragment;
extern const char* const kSkyVertex;
extern const char* const kSkyFragment;
extern const char* const kOutlineVertex;
extern const char* const kOutlineFragment;

}  // namespace render::shaders
