#pragma once
// The revive offer after a crash into a larger number: its no-thanks control comes after 2 s, and
// when the countdown clip ends (it calls TimeEnd) the level starts again after an interstitial.
// The watch-ad and no-thanks buttons are the player's TriggerController operations.
#include "engine/anim/animator.h"
#include "engine/engine.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace economy {

class RevivePannelControl : public engine::Component {
 public:
  static constexpr const char* kTypeName = "RevivePannelControl";
  static constexpr double kNoThanksDelay = 2;

  engine::Ref<engine::GameObject> NoThanks_Btn;
  engine::Ref<engine::GameObject> spiralImage;
  // The countdown as the player sees it, following the countdown clip of `countdown`: a ring
  // that empties and the whole seconds left of `countdownSeconds` (the clip's length).
  engine::Ref<engine::Animator> countdown;
  float countdownSeconds = 5;
  engine::Ref<engine::Image> countdownBar;
  engine::Ref<engine::Text> countdownText;

  void onEnable() override;
  void update() override;

  void Active_Btn();
  void TimeEnd();
  void DisAblePannel();

  static void reflect(engine::TypeBuilder<RevivePannelControl>& b);

 private:
  engine::Routine disableNextFrame();
  void showCountdown();
};

}  // namespace economy
