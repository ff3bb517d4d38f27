#pragma once
// What a run played and where it sent the player: the "audio" and "opened" lists of a scenario's
// output, recorded by the stand-ins the host gives the world.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/sim/game_host.h"
#include "engine/audio/audio_output.h"
#include "engine/device.h"

namespace sim {

// Every clip started and every source stopped, with the source's object path and game time.
class SimAudioOutput : public engine::RecordingAudioOutput {
 public:
  struct Entry {
    bool play = true;  // false: the source was stopped
    std::string clip;  // for a stop, the last clip the source started
    std::string source;
    double time = 0;
    bool loop = false;
    bool oneShot = false;
    float volume = 1;
  };
  engine::LatestRecords<Entry> entries;  // the latest, as the console keeps its lines
  engine::World* world = nullptr;

  void play(const engine::AudioPlay& request) override;
  void stop(int sourceId) override;

 private:
  const std::string& sourcePath(int sourceId);
  void forgetGoneSources();
  std::map<int, std::string> paths_;
  std::map<int, std::string> lastClip_;
};

class SimUrlOpener : public engine::RecordingUrlOpener {
 public:
  std::vector<double> times;
  engine::World* world = nullptr;
  std::shared_ptr<engine::UrlOpener> forward;  // also opens each address (the browser's tab)
  void openUrl(const std::string& url) override;
};

struct MediaRecorders {
  std::shared_ptr<SimAudioOutput> audio = std::make_shared<SimAudioOutput>();
  std::shared_ptr<SimUrlOpener> opener = std::make_shared<SimUrlOpener>();
};

// The recorders must be the world's audio output and url opener.
void addMediaReports(SimExtensions& ext, engine::World& world, const MediaRecorders& recorders);

}  // namespace sim
