#pragma once
// The needle screen of a completed level: a needle sweeps over multiplier zones (an animation
// whose events report each zone through RewardMultiplier); claiming asks for a rewarded video
// that multiplies the run's number by the multiplier under the needle when it arrives.
#include "engine/anim/animator.h"
#include "engine/engine.h"
#include "engine/ui/text.h"

namespace economy {

class CompletePannelReward : public engine::Component {
 public:
  static constexpr const char* kTypeName = "CompletePannelReward";

  engine::Ref<engine::Text> TotalCash_txt;       // the run's number
  engine::Ref<engine::Text> MultiplierCash_txt;  // multiplier x number
  engine::Ref<engine::Text> MultiplierValue_txt;
  int MultiplyValue = 2;  // under the needle; reported by RewardMultiplier
  engine::Ref<engine::Animator> Click_Nothanks;

  void onEnable() override;
  void start() override;

  void StopToGiveReward();
  void EarnReward();
  void OnClickNoThanks();
  void AfterClickNoThanks();
  void StartAnim();

  static void reflect(engine::TypeBuilder<CompletePannelReward>& b);

 private:
  bool declined_ = false;  // no thanks was tapped: the panel is on its way out
};

// On the needle: its animation's events call UpdateMultiplyValue as the needle enters a zone.
// The needle's angle follows the same animation's clip, so what it points at and what is
// reported stay together: a back-and-forth sweep between -swingDegrees and +swingDegrees.
class RewardMultiplier : public engine::Component {
 public:
  static constexpr const char* kTypeName = "RewardMultiplier";

  engine::Ref<CompletePannelReward> completePannelReward;
  float swingDegrees = 70;

  void update() override;
  void UpdateMultiplyValue(int value);

  static void reflect(engine::TypeBuilder<RewardMultiplier>& b);
};

// The needle's angle at a point of its sweep (0..1 of the clip): left end at 0, right end at 0.5.
float needleAngle(float clipFraction, float swingDegrees);

}  // namespace economy
