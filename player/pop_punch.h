#pragma once
// Makes the number's "Pop" visible: each time its animator enters the pop state, the digits
// swell and settle back (scale up and back over the state's short clip). It scales only the
// object it sits on, so the scale the track rules give the number object stays theirs.
#include <string>

#include "engine/engine.h"

namespace engine {
class Animator;
}

namespace player {

// The swell at `t` of the way through a punch (0..1): 1 at both ends, 1 + strength half way.
float popSwell(float t, float strength);

class PopPunch : public engine::Component {
 public:
  static constexpr const char* kTypeName = "PopPunch";

  engine::Ref<engine::Animator> Anim;  // whose state is watched
  std::string State = "Pop";
  float Strength = 0.3f;  // extra scale at the peak
  float Seconds = 0.25f;

  void awake() override;
  void update() override;

  static void reflect(engine::TypeBuilder<PopPunch>& b);

 private:
  engine::Vec3 rest_{1, 1, 1};
  float age_ = -1;  // < 0: not punching
  float lastTime_ = 0;
  bool wasIn_ = false;
};

}  // namespace player
