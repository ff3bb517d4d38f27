#pragma once
// The video player stand-in: plays a clip from content/videos/clips.json on an image and a
// caption. A clip is a loop of coloured frames at a fixed rate with a caption, which is all a
// promotional clip needs to show here.
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace services {

struct VideoClip {
  std::string name;
  std::string caption;
  float framesPerSecond = 2;
  std::vector<engine::Color> frames;
};

class VideoPlayer : public engine::Component {
 public:
  static constexpr const char* kTypeName = "VideoPlayer";

  std::string clip;  // the clip's name; set it to play another
  engine::Ref<engine::Image> screen;
  engine::Ref<engine::Text> caption;
  bool isLooping = true;
  bool playOnAwake = true;
  float playTime = 0;

  void start() override {
    if (playOnAwake) Play();
  }
  void update() override;
  void Play() {
    playing_ = true;
    playTime = 0;
  }
  void Stop() { playing_ = false; }
  bool isPlaying() const { return playing_; }

  static void reflect(engine::TypeBuilder<VideoPlayer>& b);

 private:
  bool playing_ = false;
};

// The clip of that name, or none (with one console line) when the clip list lacks it or is broken.
const VideoClip* findClip(engine::World& world, const std::string& name);

}  // namespace services
