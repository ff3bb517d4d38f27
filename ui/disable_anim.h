#pragma once
// Looks after a digit row that an animation moves: a row that is not the player's own is held
// on its line (local y and z at 0) every frame, and the number's animation can ask for the
// player's digits to be spaced again (`DisablenumAnim`). The stair climb switches it off and on
// with the number's other parts.
#include "engine/engine.h"

namespace engine {
class Animator;
}

namespace ui {

class DisAbleAnim : public engine::Component {
 public:
  static constexpr const char* kTypeName = "DisAbleAnim";

  engine::Ref<engine::Animator> anim;  // the object's own, found when created
  bool IsPlayer = false;
  bool animstate = false;  // kept for the scene data; nothing reads it

  void awake() override;
  void update() override;
  void DisablenumAnim();

  static void reflect(engine::TypeBuilder<DisAbleAnim>& b);
};

}  // namespace ui
