#pragma once
// A sound device that plays nothing and keeps what it was asked: the voices' clips, loops and
// gains, so headless runs and tests can watch the voice output's rules without a sound card.
// A started voice plays until it is stopped or `finish` says its clip ran out.
#include <string>
#include <vector>

#include "platform/audio/sound_device.h"

namespace platform {

class RecordingSoundDevice : public SoundDevice {
 public:
  struct VoiceState {
    std::string clip;  // empty when the voice is free
    bool loop = false;
    float gain = 0;
    bool playing = false;
    bool paused = false;
  };
  std::vector<VoiceState> voices;
  std::vector<std::string> clips;  // as added, in order
  int starts = 0;

  void openVoices(int count) override { voices.assign(static_cast<size_t>(count), VoiceState{}); }
  void addClip(const std::string& name, const WavClip&) override { clips.push_back(name); }
  void start(int voice, const std::string& clip, bool loop, float gain) override {
    voices.at(static_cast<size_t>(voice)) = VoiceState{clip, loop, gain, true};
    ++starts;
  }
  void stop(int voice) override { voices.at(static_cast<size_t>(voice)) = VoiceState{}; }
  void setGain(int voice, float gain) override { voices.at(static_cast<size_t>(voice)).gain = gain; }
  bool playing(int voice) const override { return voices.at(static_cast<size_t>(voice)).playing; }
  void pause(int voice, bool paused) override { voices.at(static_cast<size_t>(voice)).paused = paused; }

  void finish(int voice) { voices.at(static_cast<size_t>(voice)).playing = false; }
  // How many voices are playing the clip now.
  int playingCount(const std::string& clip) const {
    int n = 0;
    for (const VoiceState& v : voices) n += v.playing && v.clip == clip;
    return n;
  }
};

}  // namespace platform
