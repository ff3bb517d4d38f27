#include "render/particles/particle_list.h"

#include <algorithm>
#include <cmath>

#include "engine/world.h"

namespace render {

using engine::Vec3;

namespace {

constexpr float kGravity = 6;  // gentler than the world's: bursts read as a puff, not a drop
constexpr float kUpwardLean = 0.6f;

// A fixed pseudo-random number in 0..1 from the burst and the particle index.
float hash01(double burstTime, int index, int salt) {
  std::uint32_t h = static_cast<std::uint32_t>(index) * 2654435761u ^ static_cast<std::uint32_t>(salt) * 40503u;
  h ^= static_cast<std::uint32_t>(static_cast<long long>(burstTime * 1000.0));
  h ^= h >> 15;
  h *= 2246822519u;
  h ^= h >> 13;
  h *= 3266489917u;
  h ^= h >> 16;
  return static_cast<float>(h & 0xffffff) / static_cast<float>(0xffffff);
}

}  // namespace

bool particleAt(const engine::ParticleBurst& burst, int index, double age, Particle& out) {
  if (age < 0 || burst.lifetime <= 0 || age >= burst.lifetime) return false;
  float z = hash01(burst.time, index, 1) * 2 - 1;
  float angle = hash01(burst.time, index, 2) * 6.2831853f;
  float ring = std::sqrt(std::max(0.f, 1 - z * z));
  Vec3 dir = Vec3{ring * std::cos(angle), z, ring * std::sin(angle)};
  dir.y += kUpwardLean;
  dir = dir.normalized();
  float speed = burst.speed * (0.5f + 0.5f * hash01(burst.time, index, 3));
  float t = static_cast<float>(age);
  float life = t / burst.lifetime;
  // Drag: the distance travelled approaches speed * lifetime / 2.
  float travelled = speed * t * (1 - 0.5f * life);
  out.size = burst.size * (1 - 0.6f * life);
  out.position = burst.position + dir * travelled + Vec3{0, -0.15f * kGravity * t * t, 0};
  // Kept half a size above the height it burst at: a puff at the feet rests on the track instead
  // of sinking into it.
  out.position.y = std::max(out.position.y, burst.position.y + out.size * 0.5f);
  out.color = burst.color;
  out.color.a = burst.color.a * (1 - life * life);
  return out.size > 0 && out.color.a > 0;
}

std::vector<Particle> collectParticles(const engine::World& world, size_t limit, int every) {
  every = std::max(1, every);
  std::vector<Particle> out;
  const engine::Time& clock = world.time();
  for (auto* system : world.findObjectsOfType<engine::ParticleSystem>()) {
    if (!system->enabled()) continue;
    double now = system->useUnscaledTime ? clock.unscaledTime : clock.time;
    const auto& bursts = system->bursts();
    for (auto b = bursts.rbegin(); b != bursts.rend(); ++b)
      for (int i = 0; i < b->count && out.size() < limit; i += every) {
        Particle p;
        if (particleAt(*b, i, now - b->time, p)) out.push_back(p);
      }
  }
  return out;
}

}  // namespace render
