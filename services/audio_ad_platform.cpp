/*
 * Runs an audio ad as a chain of timers: the request answers first, and a filled one starts
 * playback with its own skip and finish timers. Finished and skipped ads both end in complete.
 */
#include "services/audio_ad_platform.h"

#include "engine/world.h"

namespace services {

void AudioAdPlatform::requestAndPlay(engine::World& world) {
  ++requests;
  world.after(requestSeconds, [this, &world] {
    if (!fill) {
      if (requestCompleted) requestCompleted("NoAd");
      results.push_back("NoAd");
      return;
    }
    if (requestCompleted) requestCompleted("Success");
    if (playing) return;  // one ad speaks at a time
    playing = true;
    // Ties both timers to this playback. If it is skipped and another ad starts, the old timers
    // find a newer number and do nothing.
    long long mine = ++playback_;
    if (playbackStarted) playbackStarted();
    world.after(skipAfter, [this, mine] {
      if (playing && playback_ == mine && skipAvailable) skipAvailable();
    });
    world.after(adSeconds, [this, mine] {
      if (playing && playback_ == mine) complete("Finished");
    });
  });
}

void AudioAdPlatform::skip(engine::World&) {
  if (playing) complete("Skipped");
}

void AudioAdPlatform::complete(const std::string& result) {
  // Cleared before the callback, so the listener already sees that no ad is playing.
  playing = false;
  results.push_back(result);
  if (playbackCompleted) playbackCompleted(result);
}

void AudioAdPlatform::isAdAvailable(engine::World& world, std::function<void(bool)> answer) {
  world.after(requestSeconds, [this, answer] {
    if (answer) answer(fill);
  });
}

}  // namespace services
