#pragma once
// An effect that emits particles in bursts. The engine keeps no particles itself: it records
// each burst with its start values, and the renderer draws them from the records.
// A system bursts when it starts playing and, when looping, at the start of every `duration`
// cycle. A one-off system counts as playing for `duration` and until its burst's particles have
// lived `startLifetime`; emit() adds bursts without playing.
#include <vector>

#include "engine/component.h"
#include "engine/math.h"
#include "engine/reflection.h"

namespace engine {

struct ParticleBurst {
  double time = 0;  // on the system's clock
  int count = 0;
  Vec3 position;  // of the system's object when it burst
  float speed = 0;
  float size = 0;
  float lifetime = 0;
  Color color;
};

class ParticleSystem : public Component {
 public:
  static constexpr const char* kTypeName = "ParticleSystem";
  static constexpr size_t kKeptBursts = 256;

  float duration = 1;
  bool looping = false;
  bool playOnAwake = true;
  bool useUnscaledTime = false;
  int burstCount = 10;
  float startSpeed = 5;
  float startSize = 1;
  Color startColor;
  float startLifetime = 1;

  void play();
  void stop();
  bool isPlaying() const;
  bool isEmitting() const;
  void emit(int count);

  // The latest bursts, oldest first (only the last kKeptBursts are kept).
  const std::vector<ParticleBurst>& bursts() const { return bursts_; }
  // Hands the bursts over to a renderer and forgets them.
  std::vector<ParticleBurst> takeBursts();

  void onEnable() override;
  void update() override;
  void onDisable() override;

  static void reflect(TypeBuilder<ParticleSystem>& b);

 private:
  double now() const;
  void record(int count);

  bool playing_ = false;
  double startTime_ = 0;
  long long cyclesBurst_ = 0;
  std::vector<ParticleBurst> bursts_;
};

}  // namespace engine
