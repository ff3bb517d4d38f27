#pragma once
// The game's sound through OpenAL (OpenAL Soft in the window, emscripten's Web Audio based one
// in the browser): voices for the clips of content/sounds/, by clip name. Each engine source has
// one main voice (a new play replaces it, looping when asked) and any number of one-shots layered
// over it, from a fixed pool of voices. While `silenced` says so (the player switched sounds off)
// nothing starts and what plays stops. Without an audio device it reports one line and stays
// silent; clip lengths are known all the same, so sources still know when their sounds end.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/assets.h"
#include "engine/audio/audio_output.h"

namespace platform {

class OpenAlOutput : public engine::AudioOutput {
 public:
  static constexpr int kVoices = 32;

  OpenAlOutput(const engine::AssetSource& assets, std::function<void(const std::string&)> report,
               std::function<bool()> silenced);
  ~OpenAlOutput() override;
  OpenAlOutput(const OpenAlOutput&) = delete;
  OpenAlOutput& operator=(const OpenAlOutput&) = delete;

  void play(const engine::AudioPlay& request) override;
  void stop(int sourceId) override;
  void setVolume(int sourceId, float volume) override;
  // Once a frame: frees voices that finished, and stops everything when sounds were switched off.
  void update();
  bool hasDevice() const { return context_ != nullptr; }

 private:
  struct Voice {
    unsigned source = 0;
    int owner = 0;  // engine source id, 0 when free
    bool main = false;
  };
  void loadClips(const engine::AssetSource& assets);
  Voice* freeVoice();
  void silence(Voice& v);

  std::function<void(const std::string&)> report_;
  std::function<bool()> silenced_;
  void* device_ = nullptr;   // ALCdevice
  void* context_ = nullptr;  // ALCcontext
  std::map<std::string, unsigned> buffers_;
  std::vector<Voice> voices_;
  std::map<std::string, bool> reportedMissing_;
};

}  // namespace platform
