#pragma once
// The shaders of the texts drawn in the world: atlas coverage on boards placed in world space.

namespace render::shaders {

extern const char* const kWorldTextVertex;
extern const char* const kWorldTextFragment;

}  // namespace render::shaders
