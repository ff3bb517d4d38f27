#pragma once
// Audio ads as the game manager sees them: whether one is speaking right now.
#include "engine/engine.h"

namespace ads {

class AudioMobManager : public engine::Component {
 public:
  static constexpr const char* kTypeName = "AudioMobManager";
  // True from the start of an audio ad's playback to its end; the game stays silent meanwhile.
  static inline bool IsAudioAdActive = false;
  static void reflect(engine::TypeBuilder<AudioMobManager>&) {}
};

}  // namespace ads
