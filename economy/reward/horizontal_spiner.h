#pragma once
// The slider screen of a completed level: a slider sweeps back and forth over equal multiplier
// zones, the zone under it shows what it would pay and its label grows. Claiming asks once for
// a rewarded video; the grant reads the zone where the slider stopped.
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

namespace economy {

class horizontalSpiner : public engine::Component {
 public:
  static constexpr const char* kTypeName = "horizontalSpiner";
  static constexpr float kLabelSize = 40;
  static constexpr float kChosenLabelSize = 60;

  static constexpr engine::InstanceSlot<horizontalSpiner> Instance{};

  engine::Ref<engine::Text> CoinText;
  float moveSpeed = 1;  // seconds per sweep from one end to the other
  engine::Ref<engine::Slider> _slider;
  float stopAt = 0.5f;
  std::vector<int> RewardMulti;  // one multiplier per zone, left to right
  bool oneTimeAd = false;        // granted in this showing
  engine::Ref<engine::GameObject> MainPlayer;
  engine::Ref<engine::Text> RewardText, AfterAd;
  std::vector<engine::Ref<engine::Text>> allText;  // the zone labels
  int lastIndex = 0;
  int id = 0;  // numbers the sweeps; the running one's tween id is sweepId()
  int rewardcoins = 0;
  bool IsOnetime = false;  // the video was asked for, once for the scene's life

  void awake() override;
  void onEnable() override;
  void update() override;

  void OnEnablecompletePannel();
  void LeftTween();
  void RightTween();
  void changeVALUE(float val);
  void NoThanks();
  void StoptoGiveReward();
  void Reward();
  void OnClickRewardBtn();
  void OnClickNoThanks();
  void StartAnim();
  void OnUpdateText(float) {}

  std::string sweepId() const { return "horizontalSpiner" + std::to_string(id); }

  static void reflect(engine::TypeBuilder<horizontalSpiner>& b);

 private:
  void beginShowing();
  void sweepTo(float end);
  // The dispatch never calls this screen: the claimed video's reward is noticed here, when the
  // pending flag it set has been served (cleared) while the screen waits.
  bool awaitingVideo_ = false;
  bool declined_ = false;  // no thanks was tapped: the panel is on its way out
};

}  // namespace economy
