#pragma once
// The wheel screen of a completed level: a needle turns over a dial of multiplier sectors and
// the screen shows what the sector under it would pay; claiming asks for a rewarded video whose
// reward multiplies the run's number by that sector. A bar with a sliding arrow reads the same
// way for layouts that use one.
#include <vector>

#include "engine/anim/animator.h"
#include "engine/engine.h"
#include "engine/ui/text.h"

namespace economy {

class SpinPrize : public engine::Component {
 public:
  static constexpr const char* kTypeName = "SpinPrize";
  static constexpr float kArrowSpeed = 470;  // local x units per second
  static constexpr float kNeedleDegreesPerSecond = 60;
  static constexpr double kNoThanksDelay = 1.5;

  static constexpr engine::InstanceSlot<SpinPrize> Instance{};
  struct Session {
    bool Is_Claim = false;
  };
  static Session& session(engine::World& world) { return world.services().obtain<Session>(); }

  engine::Ref<engine::GameObject> arrow;
  engine::Ref<engine::GameObject> no_thanks_btn;
  float speed_arrow = 0;
  float min_dist_arrow = -287, max_dist_arrow = 287;
  engine::Ref<engine::Text> coin_text;
  engine::Ref<engine::Text> coin_text_earned;
  engine::Vec2 direction{1, 0};
  bool active = true;
  bool click_reward_bool = false;
  int total_earning = 0;
  int multi = 2;
  std::vector<engine::Ref<engine::Text>> allText;
  engine::Ref<engine::GameObject> MainPlayer;
  engine::Ref<engine::GameObject> CircleImageNeedle;
  engine::Ref<engine::GameObject> SpiralImage;
  float SpeedRotate = 1;
  engine::Ref<engine::Text> CashMultyPlyText;
  engine::Ref<engine::Animator> Click_Nothanks;

  void awake() override;
  void onEnable() override;
  void start() override;
  void update() override;

  void StopToGiveReward();
  void EarnReward();
  void OnClickNoThanks();
  void AfterClickNoThanks();
  void button_NoThanks();
  void StartAnim();
  void arrow_spin();
  void multi_number_spin();
  void CircleNeedleRotate();

  static void reflect(engine::TypeBuilder<SpinPrize>& b);

 private:
  engine::Routine showNoThanksLater();
  engine::Routine reloadLater();
  bool declined_ = false;  // no thanks was tapped: the panel is on its way out
};

}  // namespace economy
