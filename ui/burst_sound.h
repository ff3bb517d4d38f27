#pragma once
// A sound for an effect: each time the particle system bursts, one clip plays on the audio
// source. The subtracting splat carries it, so a gate that takes away sounds unlike one that adds.
#include <string>

#include "engine/engine.h"

namespace engine {
class AudioSource;
class ParticleSystem;
}  // namespace engine

namespace ui {

class BurstSound : public engine::Component {
 public:
  static constexpr const char* kTypeName = "BurstSound";

  engine::Ref<engine::ParticleSystem> Particles;
  engine::Ref<engine::AudioSource> Audio;
  std::string Clip;

  void update() override;

  static void reflect(engine::TypeBuilder<BurstSound>& b);

 private:
  double lastBurst_ = -1;  // on the system's clock
};

}  // namespace ui
