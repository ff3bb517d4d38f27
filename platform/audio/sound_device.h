#pragma once
// What the game's sound output needs from a sound card: clips held under their names and a
// fixed number of voices, each playing one clip at a time. OpenAL is one; a recording one stands
// in where there is no card, so the voice rules can be watched.
#include <string>

#include "platform/audio/wav_clip.h"

namespace platform {

class SoundDevice {
 public:
  virtual ~SoundDevice() = default;
  // Called once, before anything plays; voices are then numbered 0 .. count-1.
  virtual void openVoices(int count) = 0;
  virtual void addClip(const std::string& name, const WavClip& clip) = 0;
  virtual void start(int voice, const std::string& clip, bool loop, float gain) = 0;
  // Stops the voice and lets go of its clip.
  virtual void stop(int voice) = 0;
  virtual void setGain(int voice, float gain) = 0;
  virtual bool playing(int voice) const = 0;
  // Holds a playing voice where it is (true) or lets it go on.
  virtual void pause(int voice, bool paused) = 0;
};

}  // namespace platform
