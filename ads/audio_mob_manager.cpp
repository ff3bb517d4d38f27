/*
 * Links the registered component to the world's audio-ad service and forwards play and skip
 * requests to it. Playback start raises the session flag and turns game audio off; completion
 * undoes both. The handlers are installed in start and emptied in onDestroy, by the registered
 * instance alone.
 */
#include "ads/audio_mob_manager.h"

#include "game/manager/game_manager.h"
#include "services/audio_ad_platform.h"
#include "services/service_of.h"

namespace ads {

namespace {

// The value is passed on unchanged: false when an ad starts and true when it ends, whatever the
// callee's name suggests. Without a game manager nothing happens.
void gameAudio(engine::World& world, bool on) {
  if (game::GameManager* gm = game::GameManager::Instance(world).get()) gm->DisAbleAllAudios(on);
}

}  // namespace

void AudioMobManager::start() {
  // A duplicate stops here, otherwise it would replace the registered component's handlers.
  if (instance(world()).get() != this) return;
  auto& plugin = services::serviceOf<services::AudioAdPlatform>(world());
  plugin.requestCompleted = [](const std::string&) {};
  plugin.skipAvailable = [] {};
  // The handlers capture the world rather than this component, as the session flag and the game
  // manager are both reached through it.
  engine::World* world = &this->world();
  plugin.playbackStarted = [world] {
    session(*world).IsAudioAdActive = true;
    gameAudio(*world, false);
  };
  plugin.playbackCompleted = [world](const std::string&) {
    session(*world).IsAudioAdActive = false;
    gameAudio(*world, true);
  };
  plugin.isAdAvailable(*world, [](bool) {});
}

void AudioMobManager::onDestroy() {
  if (instance(world()).raw() != this) return;  // only the registered one is subscribed
  auto& plugin = services::serviceOf<services::AudioAdPlatform>(world());
  plugin.requestCompleted = nullptr;
  plugin.skipAvailable = nullptr;
  plugin.playbackStarted = nullptr;
  plugin.playbackCompleted = nullptr;
}

void AudioMobManager::RequestAndPlayAudioMobAd() {
  services::serviceOf<services::AudioAdPlatform>(world()).requestAndPlay(world());
}

void AudioMobManager::hideAudioMob() { services::serviceOf<services::AudioAdPlatform>(world()).skip(world()); }

}  // namespace ads
