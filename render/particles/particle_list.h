#pragma once
// The particles alive this frame, worked out from the bursts each playing or fading system
// recorded: every particle of a burst leaves its burst point in its own direction (spread over a
// sphere, leaning upward), slows under a little drag, falls, shrinks and fades over its lifetime.
// The same burst always gives the same particles, so a frame can be drawn again identically.
#include <vector>

#include "engine/anim/particle_system.h"
#include "engine/math.h"

namespace engine {
class World;
}

namespace render {

struct Particle {
  engine::Vec3 position;
  float size = 0;  // world units across
  engine::Color color;
};

// Where particle `index` of `burst` is `age` seconds after the burst; false once it is gone.
bool particleAt(const engine::ParticleBurst& burst, int index, double age, Particle& out);
// At most `limit` particles, from the newest bursts first when there are more.
// `every` 2 keeps every other particle of each burst (a low-end device's lighter drawing).
std::vector<Particle> collectParticles(const engine::World& world, size_t limit, int every = 1);

}  // namespace render
