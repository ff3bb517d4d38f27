/*
 * Keeps a particle effect's clock and records its bursts for a renderer to collect. play() records
 * the first burst and starts the count of cycles, update() adds those that fall due while looping,
 * and emit() adds extra ones. All go through record(), which copies the start values as they are
 * at that moment.
 */
#include "engine/anim/particle_system.h"

#include <algorithm>
#include <cmath>

#include "engine/engine.h"

namespace engine {

void ParticleSystem::reflect(TypeBuilder<ParticleSystem>& b) {
  b.field("duration", &ParticleSystem::duration)
      .field("looping", &ParticleSystem::looping)
      .field("playOnAwake", &ParticleSystem::playOnAwake)
      .field("useUnscaledTime", &ParticleSystem::useUnscaledTime)
      .field("burstCount", &ParticleSystem::burstCount)
      .field("startSpeed", &ParticleSystem::startSpeed)
      .field("startSize", &ParticleSystem::startSize)
      .field("startColor", &ParticleSystem::startColor)
      .field("startLifetime", &ParticleSystem::startLifetime)
      .op("Play", &ParticleSystem::play)
      .op("Stop", &ParticleSystem::stop)
      .op("Emit", &ParticleSystem::emit);
}

// startTime_ is measured on the chosen clock, so useUnscaledTime must not change during playback.
double ParticleSystem::now() const {
  const Time& t = world().time();
  return useUnscaledTime ? t.unscaledTime : t.time;
}

void ParticleSystem::record(int count) {
  if (count <= 0) return;
  double t = now();
  if (bursts_.size() >= kKeptBursts) bursts_.erase(bursts_.begin());
  bursts_.push_back({t, count, transform().position(), startSpeed, startSize, startLifetime, startColor});
}

void ParticleSystem::play() {
  if (!gameObject().activeInHierarchy()) return;
  playing_ = true;
  startTime_ = now();
  // The burst below belongs to cycle 1, so update() must not record it again.
  cyclesBurst_ = 1;
  record(burstCount);
}

void ParticleSystem::stop() { playing_ = false; }

bool ParticleSystem::isEmitting() const {
  return playing_ && (looping || now() < startTime_ + static_cast<double>(duration));
}

bool ParticleSystem::isPlaying() const {
  if (!playing_) return false;
  // With start 10, duration 1 and lifetime 3, a one-off system plays until 13, while isEmitting()
  // ends at 11.
  return looping || now() < startTime_ + static_cast<double>(std::max(duration, startLifetime));
}

void ParticleSystem::emit(int count) {
  if (!gameObject().activeInHierarchy()) return;
  record(count);
}

std::vector<ParticleBurst> ParticleSystem::takeBursts() {
  std::vector<ParticleBurst> out;
  out.swap(bursts_);
  return out;
}

void ParticleSystem::onEnable() {
  if (playOnAwake) play();
}

void ParticleSystem::update() {
  if (!playing_ || !looping || duration <= 0) return;
  // One burst at the start of every cycle, however many cycles this frame covered.
  auto cycle = static_cast<long long>(std::floor((now() - startTime_) / static_cast<double>(duration))) + 1;
  // With duration 2 and 4.5 seconds elapsed, cycle is 3; if one has burst, two are due. Beyond 64
  // in one frame the rest are skipped, as the counter still moves on to cycle.
  long long due = std::min<long long>(cycle - cyclesBurst_, 64);
  for (long long i = 0; i < due; ++i) record(burstCount);
  // Lengthening duration during playback can lower cycle. The count never goes back, so nothing is
  // recorded until cycle passes it again.
  cyclesBurst_ = std::max(cyclesBurst_, cycle);
}

void ParticleSystem::onDisable() { playing_ = false; }

}  // namespace engine
