#pragma once
// The audio-ad service stand-in: one plugin whose request-and-play either finds an ad, which
// then speaks for a while, or finds none. Answers arrive on later frames.
#include <functional>
#include <string>
#include <vector>

namespace engine {
class World;
}

namespace services {

struct AudioAdPlatform {
  bool fill = true;        // whether a request finds an ad
  double adSeconds = 6.0;  // how long an ad speaks before it completes
  double requestSeconds = 0.2;
  double skipAfter = 3.0;  // when the skip button becomes available

  // The plugin's four events; the manager subscribes to them.
  std::function<void(const std::string& result)> requestCompleted;
  std::function<void()> playbackStarted;
  std::function<void(const std::string& result)> playbackCompleted;
  std::function<void()> skipAvailable;

  bool playing = false;
  int requests = 0;
  std::vector<std::string> results;  // each playback's result: "Finished", "Skipped", "NoAd"

  void requestAndPlay(engine::World& world);
  void skip(engine::World& world);
  void isAdAvailable(engine::World& world, std::function<void(bool)> answer);

 private:
  long long playback_ = 0;  // which playback a delayed completion belongs to
  void complete(const std::string& result);
};

}  // namespace services
