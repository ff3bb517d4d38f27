/*
 * Links the audio-ad service's playback events to the game's sound: the start of an ad sets the
 * shared flag and silences the game, its completion undoes both. The registered manager installs
 * the handlers in start and removes them in onDestroy.
 */
#include "ads/audio_mob_manager.h"

#include "game/manager/game_manager.h"
#include "services/audio_ad_platform.h"
#include "services/service_of.h"

namespace ads {

namespace {

void gameAudio(bool on) {
  // The argument means sound on, whatever the callee's name suggests: false is passed when an ad
  // starts and true when it ends.
  if (game::GameManager* gm = game::GameManager::Instance.get()) gm->DisAbleAllAudios(on);
}

}  // namespace

void AudioMobManager::start() {
  if (instance.get() != this) return;
  auto& plugin = services::serviceOf<services::AudioAdPlatform>(world());
  plugin.requestCompleted = [](const std::string&) {};
  plugin.skipAvailable = [] {};
  plugin.playbackStarted = [] {
    IsAudioAdActive = true;
    gameAudio(false);
  };
  plugin.playbackCompleted = [](const std::string&) {
    IsAudioAdActive = false;
    gameAudio(true);
  };
  plugin.isAdAvailable(world(), [](bool) {});
}

void AudioMobManager::onDestroy() {
  if (instance.raw() != this) return;  // only the registered one is subscribed
  auto& plugin = services::serviceOf<services::AudioAdPlatform>(world());
  // Each event has one handler slot, so a duplicate clearing them would cut off the registered
  // manager.
  plugin.requestCompleted = nullptr;
  plugin.skipAvailable = nullptr;
  plugin.playbackStarted = nullptr;
  plugin.playbackCompleted = nullptr;
}

void AudioMobManager::RequestAndPlayAudioMobAd() { services::serviceOf<services::AudioAdPlatform>(world()).requestAndPlay(world()); }

void AudioMobManager::hideAudioMob() { services::serviceOf<services::AudioAdPlatform>(world()).skip(world()); }

}  // namespace ads
