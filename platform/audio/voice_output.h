#pragma once
// The game's sound on a sound device: voices for the clips of content/sounds/, by clip name. Each
// engine source has one main voice (a new play replaces it, looping when asked) and any number of
// one-shots layered over it, from a fixed pool of voices. While `silenced` says so (the player
// switched sounds off) nothing starts and what plays stops. Without a device it reports one line
// and stays silent; clip lengths are known all the same, so sources still know when their sounds
// end.
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/assets.h"
#include "engine/audio/audio_output.h"
#include "platform/audio/sound_device.h"

namespace platform {

class VoiceOutput : public engine::AudioOutput {
 public:
  static constexpr int kVoices = 32;

  // `device` may be null: no sound card.
  VoiceOutput(std::unique_ptr<SoundDevice> device, const engine::AssetSource& assets,
              std::function<void(const std::string&)> report, std::function<bool()> silenced);
  VoiceOutput(const VoiceOutput&) = delete;
  VoiceOutput& operator=(const VoiceOutput&) = delete;

  void play(const engine::AudioPlay& request) override;
  void stop(int sourceId) override;
  void setVolume(int sourceId, float volume) override;
  // While the app is away every voice holds; nothing new starts.
  void setPaused(bool paused) override;
  // Once a frame: frees voices that finished, and stops everything when sounds were switched off.
  void update();
  bool hasDevice() const { return device_ != nullptr; }

 private:
  struct Voice {
    int owner = 0;  // engine source id, 0 when free
    bool main = false;
  };
  void loadClips(const engine::AssetSource& assets);
  int freeVoice();
  void silence(int voice);

  std::unique_ptr<SoundDevice> device_;
  std::function<void(const std::string&)> report_;
  std::function<bool()> silenced_;
  std::set<std::string> loaded_;
  std::vector<Voice> voices_;
  std::set<std::string> reportedMissing_;
  bool paused_ = false;
};

}  // namespace platform
