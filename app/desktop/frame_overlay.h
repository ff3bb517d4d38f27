#pragma once
// What the window draws over the game: the vibration pulse at the screen's edge and, while F3
// has it on, the frame-statistics panel. Times are wall-clock.
#include "platform/haptics/pulse_haptics.h"
#include "render/overlay/frame_stats.h"
#include "render/overlay/overlay.h"

namespace engine {
class World;
}

namespace desktop {

class FrameOverlay {
 public:
  explicit FrameOverlay(const platform::PulseHaptics& haptics) : haptics_(haptics) {}
  void toggleStats() { showStats_ = !showStats_; }
  bool showsStats() const { return showStats_; }
  // Around the game's frame: the frame time is from one beginFrame to the next.
  void beginFrame(const engine::World& world);
  void logicDone(const engine::World& world);
  // `lastDraw` is what the previous frame's drawing cost (this frame's is not known before it is drawn).
  const render::Overlay& build(const render::FrameCounts& lastDraw, int width, int height);

 private:
  const platform::PulseHaptics& haptics_;
  bool showStats_ = false;
  double frameStart_ = -1, fixedBefore_ = 0;
  render::FrameStats stats_;
  render::Overlay overlay_;
};

}  // namespace desktop
