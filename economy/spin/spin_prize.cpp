/*
 * Keeps one shared reading, multi, which the needle's angle refreshes and the payout later uses.
 * While active is set, each frame first reads the sector under the needle and then turns the
 * needle, so the reading belongs to the angle reached before this frame's turn. Once no thanks is
 * tapped, a claim does nothing and the panel closes after a short delay. The sliding bar writes
 * the same multi, but update does not run it: its two steps are registered as operations.
 */
#include "economy/spin/spin_prize.h"

#include <algorithm>

#include "economy/reward/reward_steps.h"
#include "economy/spin/spin_tables.h"
#include "engine/saturating_int.h"
#include "engine/scene.h"
#include "engine/scene_singleton.h"
#include "engine/store/settings_store.h"
#include "game/keys/persistent_keys.h"
#include "player/number.h"

namespace economy {

void SpinPrize::awake() { engine::claimInstance(Instance(world()), this); }

void SpinPrize::onEnable() {
  world().setTimeScale(1);
  // Only levels divisible by 3 go on to the audio ad: level 6 leaves 0 and continues, level 7
  // leaves 1 and returns. The time scale is reset either way.
  if (game::keys::read(world().store(), game::keys::CurrentLevel) % 3 != 0) return;
  // The audio ads live above the screens: found by their type's name.
  const engine::TypeInfo* audioType = world().types().find("AudioMobManager");
  engine::Component* audioAds = audioType ? world().findObjectOfType(*audioType) : nullptr;
  if (!audioAds) return;
  world().log().info("AudioMobeAdShowHere");
  if (audioAds->hasOperation("RequestAndPlayAudioMobAd")) audioAds->callOperation("RequestAndPlayAudioMobAd");
}

void SpinPrize::start() {
  direction = {1, 0};
  startRoutine(showNoThanksLater());
  if (coin_text_earned) coin_text_earned->setText(std::to_string(player::Number::Instance(world()).deref().number));
}

engine::Routine SpinPrize::showNoThanksLater() {
  co_await engine::wait(kNoThanksDelay);
  if (no_thanks_btn) no_thanks_btn->setActive(true);
}

void SpinPrize::update() {
  if (!active) return;
  CircleNeedleRotate();
  const float dt = world().time().dt();
  // The negative angle makes the reading fall; at a SpeedRotate of 1 a full turn takes 360 / 60 =
  // 6 seconds.
  if (CircleImageNeedle) CircleImageNeedle->transform().rotate({0, 0, -kNeedleDegreesPerSecond * SpeedRotate * dt});
  if (SpiralImage) SpiralImage->transform().rotate({0, 0, -kNeedleDegreesPerSecond * dt});
}

void SpinPrize::CircleNeedleRotate() {
  // Read every frame: without a player there is nothing to show, and nothing to report each frame.
  if (!player::Number::Instance(world())) return;
  total_earning = player::Number::Instance(world())->number;
  if (!CircleImageNeedle) return;
  // The sectors are given in 0..360, so the angle is wrapped first: -30 becomes 330, which lies in
  // 300..330 and reads x4. A needle falling through the gap at 70 keeps the 2 it read in 74..110.
  auto sector = wheelSectorAt(wrapDegrees(CircleImageNeedle->transform().localEulerAngles().z));
  if (!sector) return;  // between sectors the last reading stays
  if (CashMultyPlyText)
    CashMultyPlyText->setText(std::to_string(engine::saturatingMul(total_earning, sector->multiplier)) + "$");
  multi = sector->multiplier;
  if (sector->logLine) world().log().info(sector->logLine);
}

void SpinPrize::arrow_spin() {
  engine::Transform& t = arrow.deref().transform();
  const float step = kArrowSpeed * world().time().dt();
  const bool right = direction.x > 0;
  const float x = t.localPosition->x + (right ? step : -step);
  // Either end turns the arrow round, and the clamp below takes back the overshoot: from 285 a
  // step of 470 * 0.02 = 9.4 gives 294.4, so the arrow is set to 287 and heads left.
  if (x >= max_dist_arrow)
    direction = {-1, 0};
  else if (x <= min_dist_arrow)
    direction = {1, 0};
  // std::clamp needs a lower bound that is not above the upper one; with crossed limits the arrow
  // is held at min_dist_arrow.
  t.localPosition.edit().x = std::clamp(x, min_dist_arrow, std::max(min_dist_arrow, max_dist_arrow));
}

void SpinPrize::multi_number_spin() {
  total_earning = player::Number::Instance(world()).deref().number;
  auto zone = barZoneAt(arrow.deref().transform().localPosition->x);
  if (!zone) return;
  if (coin_text) coin_text->setText(std::to_string(engine::saturatingMul(total_earning, zone->multiplier)) + "$");
  multi = zone->multiplier;
  for (auto& label : allText)
    if (label) label->fontSize = 40;
  // The size check lets a layout carry fewer labels than the zones refer to; multi is set all the
  // same.
  if (zone->label < static_cast<int>(allText.size()) && allText[static_cast<size_t>(zone->label)])
    allText[static_cast<size_t>(zone->label)]->fontSize = 60;
}

void SpinPrize::StopToGiveReward() {
  // After no thanks the claim is off: its video would play over the reload and pay nothing.
  if (declined_) return;
  requestCompleteReward(world());
}

void SpinPrize::EarnReward() { grantMultiplied(*this, multi); }

void SpinPrize::OnClickNoThanks() {
  // Set before the 0.3 second delay, while the panel can still take a tap on claim.
  declined_ = true;
  if (Click_Nothanks) Click_Nothanks->play("Click_Nothanks");
  invoke("AfterClickNoThanks", 0.3);
}

void SpinPrize::AfterClickNoThanks() { closeCompletePanel(*this); }

void SpinPrize::button_NoThanks() {
  // Stops update, so the needle and multi stand still during the second before the reload.
  active = false;
  startRoutine(reloadLater());
}

engine::Routine SpinPrize::reloadLater() {
  co_await engine::wait(1);
  world().loadScene(world().activeScene().name());
}

void SpinPrize::StartAnim() { startPayout(world(), rulesOn(MainPlayer.get())); }

void SpinPrize::reflect(engine::TypeBuilder<SpinPrize>& b) {
  using S = SpinPrize;
  // invoke above names AfterClickNoThanks by its string, so both spellings have to change
  // together.
  b.field("arrow", &S::arrow)
      .field("no_thanks_btn", &S::no_thanks_btn)
      .field("speed_arrow", &S::speed_arrow)
      .field("min_dist_arrow", &S::min_dist_arrow)
      .field("max_dist_arrow", &S::max_dist_arrow)
      .field("coin_text", &S::coin_text)
      .field("coin_text_earned", &S::coin_text_earned)
      .field("direction", &S::direction)
      .field("active", &S::active)
      .field("click_reward_bool", &S::click_reward_bool)
      .field("total_earning", &S::total_earning)
      .field("multi", &S::multi)
      .field("allText", &S::allText)
      .field("MainPlayer", &S::MainPlayer)
      .field("CircleImageNeedle", &S::CircleImageNeedle)
      .field("SpiralImage", &S::SpiralImage)
      .field("SpeedRotate", &S::SpeedRotate)
      .field("CashMultyPlyText", &S::CashMultyPlyText)
      .field("Click_Nothanks", &S::Click_Nothanks)
      .op("StopToGiveReward", &S::StopToGiveReward)
      .op("EarnReward", &S::EarnReward)
      .op("OnClickNoThanks", &S::OnClickNoThanks)
      .op("AfterClickNoThanks", &S::AfterClickNoThanks)
      .op("button_NoThanks", &S::button_NoThanks)
      .op("StartAnim", &S::StartAnim)
      .op("arrow_spin", &S::arrow_spin)
      .op("multi_number_spin", &S::multi_number_spin)
      .op("CircleNeedleRotate", &S::CircleNeedleRotate);
}

}  // namespace economy
