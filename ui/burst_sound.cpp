#include "ui/burst_sound.h"

#include "engine/anim/particle_system.h"
#include "engine/audio/audio_source.h"

namespace ui {

// Checked every frame, before the renderer takes the bursts away.
void BurstSound::update() {
  if (!Particles || Particles->bursts().empty()) return;
  const double latest = Particles->bursts().back().time;
  if (latest <= lastBurst_) return;
  lastBurst_ = latest;
  if (Audio && !Clip.empty()) Audio->playOneShot(Clip);
}

void BurstSound::reflect(engine::TypeBuilder<BurstSound>& b) {
  b.field("Particles", &BurstSound::Particles).field("Audio", &BurstSound::Audio).field("Clip", &BurstSound::Clip);
}

}  // namespace ui
