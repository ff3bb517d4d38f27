/*
 * Two components work the needle screen: RewardMultiplier turns the needle and writes the
 * multiplier it reports into the panel, and CompletePannelReward uses that value when the reward
 * is earned. Claiming only requests the video; the grant is the separate EarnReward step.
 * Declining sets a flag that blocks further claims and closes the panel after a short delay.
 */
#include "economy/reward/complete_pannel_reward.h"

#include <cmath>

#include "economy/reward/reward_steps.h"
#include "engine/saturating_int.h"
#include "engine/store/settings_store.h"
#include "game/keys/persistent_keys.h"
#include "game/manager/game_manager.h"
#include "player/number.h"
#include "player/trigger_controller.h"
#include "services/ad_requests.h"

namespace economy {

void CompletePannelReward::onEnable() {
  // Only a speeded-up game is brought back to 1; a slowed or paused one keeps its scale.
  if (world().time().timeScale > 1) world().setTimeScale(1);
}

void CompletePannelReward::start() {
  TotalCash_txt.deref().setText(std::to_string(player::Number::Instance(world()).deref().number));
}

void CompletePannelReward::StopToGiveReward() {
  // After no thanks the claim is off: its video would play over the reload and pay nothing.
  if (declined_) return;
  requestCompleteReward(world());
}

void CompletePannelReward::EarnReward() { grantMultiplied(*this, MultiplyValue); }

void CompletePannelReward::OnClickNoThanks() {
  if (declined_) return;  // a second tap while the panel closes
  // Set now rather than when the panel closes, so the half second of animation cannot take a
  // claim.
  declined_ = true;
  if (Click_Nothanks) Click_Nothanks->play("Click_Nothanks");
  invoke("AfterClickNoThanks", 0.5);
}

void CompletePannelReward::AfterClickNoThanks() {
  closeCompletePanel(*this);
  // The interstitial comes on even levels only: CurrentLevel 4 asks for one, 5 does not. The panel
  // is closed in both cases.
  if (game::keys::read(world().store(), game::keys::CurrentLevel) % 2 == 0) {
    if (auto* ads = services::requireAdRequests(world())) ads->ShowAd(services::AdType::INTERSTITIAL);
    world().log().info("AddShowHere");
  }
}

void CompletePannelReward::StartAnim() { startPayout(world(), track::TriggerController::Instance(world()).get()); }

void CompletePannelReward::reflect(engine::TypeBuilder<CompletePannelReward>& b) {
  using C = CompletePannelReward;
  b.field("TotalCash_txt", &C::TotalCash_txt)
      .field("MultiplierCash_txt", &C::MultiplierCash_txt)
      .field("MultiplierValue_txt", &C::MultiplierValue_txt)
      .field("MultiplyValue", &C::MultiplyValue)
      .field("Click_Nothanks", &C::Click_Nothanks)
      .op("StopToGiveReward", &C::StopToGiveReward)
      .op("EarnReward", &C::EarnReward)
      .op("OnClickNoThanks", &C::OnClickNoThanks)
      .op("AfterClickNoThanks", &C::AfterClickNoThanks)
      .op("StartAnim", &C::StartAnim);
}

float needleAngle(float clipFraction, float swingDegrees) {
  // Drops whole loops of the clip, so the needle keeps swinging as the time grows. At 2.75 with a
  // swing of 70, p is 0.75, across is 0.5 and the angle is 0; at 1.5 across is 1 and the angle is
  // 70.
  float p = clipFraction - std::floor(clipFraction);
  float across = p < 0.5f ? p * 2 : 2 - p * 2;  // 0 at the left end, 1 at the right
  return -swingDegrees + 2 * swingDegrees * across;
}

void RewardMultiplier::update() {
  auto* anim = gameObject().getComponent<engine::Animator>();
  // With the animator disabled the needle holds its last angle.
  if (!anim || !anim->enabled()) return;
  // Turning right is clockwise on screen: a falling angle about z.
  transform().setLocalEulerAngles({0, 0, -needleAngle(anim->normalizedTime(), swingDegrees)});
}

void RewardMultiplier::UpdateMultiplyValue(int value) {
  auto& gm = game::GameManager::Instance(world());
  // No manager counts as no pop-up, so the sound may still play.
  if (!(gm && gm->IsPopUpActive)) {
    auto& rules = track::TriggerController::Instance(world());
    if (rules && rules->audio) rules->audio->playOneShot(rules->NeedleSound);
  }
  CompletePannelReward& panel = completePannelReward.deref();
  // Stored before the texts, which are optional; EarnReward pays by this value. With value 3 and a
  // number of 30 the cash text reads "90".
  panel.MultiplyValue = value;
  if (panel.MultiplierValue_txt) panel.MultiplierValue_txt->setText(std::to_string(value));
  if (panel.MultiplierCash_txt)
    panel.MultiplierCash_txt->setText(
        std::to_string(engine::saturatingMul(value, player::Number::Instance(world()).deref().number)));
}

void RewardMultiplier::reflect(engine::TypeBuilder<RewardMultiplier>& b) {
  b.field("completePannelReward", &RewardMultiplier::completePannelReward)
      .field("swingDegrees", &RewardMultiplier::swingDegrees)
      .op("UpdateMultiplyValue", &RewardMultiplier::UpdateMultiplyValue);
}

}  // namespace economy
