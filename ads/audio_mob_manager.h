#pragma once
// Audio ads: asks the audio-ad service for an ad and keeps the game silent while one speaks.
#include "engine/engine.h"

namespace ads {

class AudioMobManager : public engine::Component {
 public:
  static constexpr const char* kTypeName = "AudioMobManager";
  static constexpr engine::InstanceSlot<AudioMobManager> instance{};
  // True from the start of an audio ad's playback to its end; the game stays silent meanwhile.
  // Whether an audio ad plays now, kept for the launch by the world.
  struct Session {
    bool IsAudioAdActive = false;
  };
  static Session& session(engine::World& world) { return world.services().obtain<Session>(); }

  // The first one registers: a copy that arrives with a reloaded scene and is destroyed at once
  // must not take over.
  void awake() override { engine::claimInstance(instance(world()), this); }
  void start() override;
  void onDestroy() override;

  void RequestAndPlayAudioMobAd();
  void hideAudioMob();

  static void reflect(engine::TypeBuilder<AudioMobManager>& b) {
    b.op("RequestAndPlayAudioMobAd", &AudioMobManager::RequestAndPlayAudioMobAd)
        .op("hideAudioMob", &AudioMobManager::hideAudioMob);
  }
};

}  // namespace ads
