#pragma once
// The menu's own motion: the start button pulses, the shop cart pops and tilts every few
// seconds, the settings icon turns, and any object can be set hopping.
#include "engine/engine.h"

namespace ui {

class TweenAnimation : public engine::Component {
 public:
  static constexpr const char* kTypeName = "TweenAnimation";

  engine::Ref<engine::GameObject> playBtn;
  engine::Ref<engine::GameObject> SettingIcon;
  engine::Ref<engine::GameObject> cart;
  float iconRotateTIME = 1;
  float scaleAmount = 1.2f;
  float pulseTime = 1;
  float CartanimationTime = 0.5f;
  float CartscaleAmount = 1.2f;
  float CartrotationAmount = 45;
  // Kept for the scene data; nothing reads them.
  engine::Ref<engine::GameObject> startPos;
  engine::Ref<engine::GameObject> cointext;
  float movespeed = 1;
  float Delay = 0;
  float jumpHeight = 1;
  float jumpTime = 0.5f;

  void start() override;

  void AnimateCartIcon();
  void ResetCartIcon();
  void settingicon();
  void jump(engine::Ref<engine::GameObject> _object, float height, float seconds);
  void PlanePluseAnimation() {}
  void LeftToRight() {}

  static void reflect(engine::TypeBuilder<TweenAnimation>& b);
};

}  // namespace ui
