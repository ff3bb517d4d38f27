#pragma once
// A sound emitter on an object: one main voice (clip, loop) plus any number of one-shots.
// How long a sound lasts comes from the output's clip library and is counted on the unscaled
// game clock, because sound keeps playing while the game is paused with a time scale of 0.
// A disabled source, or one on an inactive object, plays nothing; disabling stops it.
#include <string>

#include "engine/component.h"
#include "engine/reflection.h"

namespace engine {

class AudioSource : public Component {
 public:
  static constexpr const char* kTypeName = "AudioSource";

  std::string clip;
  bool playOnAwake = true;
  bool loop = false;
  float volume = 1;  // 0..1
  bool mute = false;

  void play();
  void playOneShot(const std::string& clipName, float volumeScale = 1);
  // The operation bindings call by name: a call by name fills a missing argument with 0, which
  // would make a bound one-shot silent.
  void playOneShotAtFullScale(const std::string& clipName);
  void stop();
  bool isPlaying() const;
  int sourceId() const { return id_; }

  void onEnable() override;
  void update() override;
  void onDisable() override;
  void onDestroy() override;

  static void reflect(TypeBuilder<AudioSource>& b);

 private:
  bool canPlay(const char* what);
  float effectiveVolume() const;
  double now() const;
  void ensureId();

  int id_ = 0;
  bool mainPlaying_ = false;
  bool mainLooping_ = false;
  double mainEnd_ = 0;
  double oneShotEnd_ = -1;
  float sentVolume_ = -1;
};

}  // namespace engine
