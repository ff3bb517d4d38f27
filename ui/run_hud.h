#pragma once
// The strip along the top of the screen while a run lasts: the level label (the menu's own text,
// which hides with the menu at the first tap) and a bar that fills as the number nears the
// finish. It shows from the first tap until the run completes or fails.
#include "engine/engine.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace ui {

// How far along the track `z` is, 0 at `startZ` and 1 at `finishZ`, held within 0..1; a track
// without a finish ahead of the start reads 0.
float runProgress(float startZ, float finishZ, float z);

class RunHud : public engine::Component {
 public:
  static constexpr const char* kTypeName = "RunHud";

  engine::Ref<engine::GameObject> Panel;  // shown while the run lasts
  engine::Ref<engine::Text> LevelText;
  engine::Ref<engine::Image> ProgressFill;  // its fill amount is the progress

  void update() override;

  static void reflect(engine::TypeBuilder<RunHud>& b);

 private:
  bool running() const;
  // The first finish piece ahead of the number in the level being played (run-ins, stairs,
  // clash, hole track, finish blocks), looked up once when the run starts.
  float findFinishZ(float fromZ) const;

  bool measured_ = false;
  float startZ_ = 0, finishZ_ = 0;
};

}  // namespace ui
