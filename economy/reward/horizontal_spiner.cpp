/*
 * Runs a slider that sweeps end to end over multiplier zones, each finished sweep starting the
 * opposite one. Every step of the sweep updates stopAt, the payout texts and the highlighted
 * label. A claim requests the video and then update waits for the session's CompleteReward flag to
 * be down before Reward pauses the sweep and grants the multiplier at the stopping point. One flag
 * limits claims, another limits grants per showing, and a third shuts claims off after no thanks.
 */
#include "economy/reward/horizontal_spiner.h"

#include <algorithm>

#include "economy/reward/reward_steps.h"
#include "economy/reward/slider_zone.h"
#include "engine/saturating_int.h"
#include "engine/scene_singleton.h"
#include "engine/tween/tween_manager.h"
#include "game/manager/game_manager.h"
#include "player/number.h"
#include "player/number_value.h"
#include "services/ad_requests.h"

namespace economy {

void horizontalSpiner::awake() { engine::claimInstance(Instance(world()), this); }

void horizontalSpiner::onEnable() {
  // Must come before beginShowing, or the sweep started there would be paused along with the older
  // value tweens.
  world().tweens().pauseValueTweens();
  beginShowing();
}

void horizontalSpiner::OnEnablecompletePannel() {
  // Centred first, because the sweep begun in beginShowing starts from the slider's present value.
  if (_slider) _slider->setValue(0.5f);
  beginShowing();
  const int value = player::NumberValue::Instacne(world()).deref().Value;
  world()
      .tweens()
      .value<float>(0.f, static_cast<float>(value), 1.f, [this](float v) { OnUpdateText(v); })
      .setTarget(gameObject());
}

void horizontalSpiner::beginShowing() {
  // Reopens the grant for this showing; Reward closes it again. The number is also copied now, and
  // the payout texts are worked out from that copy.
  oneTimeAd = false;
  rewardcoins = player::Number::Instance(world()).deref().number;
  if (CoinText) CoinText->setText(std::to_string(rewardcoins));
  if (world().random().range(0, 2) == 0)
    LeftTween();
  else
    RightTween();
}

void horizontalSpiner::LeftTween() { sweepTo(0); }
void horizontalSpiner::RightTween() { sweepTo(1); }

void horizontalSpiner::sweepTo(float end) {
  // Without a slider the last stopAt stands in, so a new sweep carries on from where the former
  // one ended.
  const float from = _slider ? _slider->value() : stopAt;
  ++id;
  world()
      .tweens()
      .value<float>(from, end, moveSpeed, [this](float v) { changeVALUE(v); })
      .setTarget(gameObject())
      .setId(sweepId())
      .onComplete([this, end] {
        // Turns back at either end: after reaching 0 it heads for 1, and the other way round,
        // until the tween is paused.
        if (end <= 0)
          RightTween();
        else
          LeftTween();
      });
}

void horizontalSpiner::changeVALUE(float val) {
  if (_slider) {
    _slider->setValue(val);
    // Read back from the slider, so stopAt holds the value the slider really took.
    stopAt = _slider->value();
  } else {
    stopAt = std::clamp(val, 0.f, 1.f);
  }
  const int n = static_cast<int>(RewardMulti.size());
  if (n == 0) return;
  // Keeps the index inside the array even when the slider stands at its very end.
  const int index = std::clamp(sliderZone(stopAt, n), 0, n - 1);
  const std::string pays = std::to_string(engine::saturatingMul(rewardcoins, RewardMulti[static_cast<size_t>(index)]));
  if (AfterAd) AfterAd->setText(pays);
  if (RewardText) RewardText->setText(pays);
  auto label = [this](int i) -> engine::Text* {
    return i >= 0 && i < static_cast<int>(allText.size()) ? allText[static_cast<size_t>(i)].get() : nullptr;
  };
  // The old label shrinks before the new one grows. Within one zone both are the same label, and
  // the reverse order would leave it small.
  if (auto* t = label(lastIndex)) t->fontSize = kLabelSize;
  if (auto* t = label(index)) t->fontSize = kChosenLabelSize;
  lastIndex = index;
}

// Pauses the running sweep by its id, which leaves the slider where it stands; Reward relies on
// this too.
void horizontalSpiner::NoThanks() { world().tweens().pauseId(sweepId()); }

void horizontalSpiner::StoptoGiveReward() {
  // After no thanks the claim is off: its video would play over the reload and pay nothing.
  if (IsOnetime || declined_) return;
  IsOnetime = true;
  requestCompleteReward(world());
  awaitingVideo_ = true;
}

void horizontalSpiner::update() {
  // Goes on only after a claim, and only once CompleteReward is no longer set. The waiting mark is
  // cleared first, so one claim leads to one Reward call.
  if (!awaitingVideo_ || game::GameManager::session(world()).CompleteReward) return;
  awaitingVideo_ = false;
  Reward();
}

void horizontalSpiner::Reward() {
  if (oneTimeAd) return;
  // Spent before the checks below, so a call on an inactive object also uses up this showing's
  // grant.
  oneTimeAd = true;
  NoThanks();
  if (_slider) stopAt = _slider->value();
  if (!gameObject().activeInHierarchy()) return;
  const int n = static_cast<int>(RewardMulti.size());
  int index = sliderZone(stopAt, n);
  // An index outside the array falls back to the first multiplier. With an empty array every index
  // is outside, so the size check must stay ahead of the read of RewardMulti[0].
  if (index < 0 || index >= n) {
    index = 0;
    world().log().info("IndexOutOfRange" + std::to_string(index));
  }
  if (n == 0) return;  // no multipliers to read: nothing to grant
  grantMultiplied(*this, RewardMulti[static_cast<size_t>(index)]);
}

// Grants a fixed double, whatever zone the slider is in.
void horizontalSpiner::OnClickRewardBtn() { grantMultiplied(*this, 2); }

void horizontalSpiner::OnClickNoThanks() {
  // Blocks StoptoGiveReward from here on. Unlike the needle screen, this one closes at once and
  // asks for the interstitial on every level.
  declined_ = true;
  closeCompletePanel(*this);
  if (auto* ads = services::requireAdRequests(world())) ads->ShowAd(services::AdType::INTERSTITIAL);
}

void horizontalSpiner::StartAnim() { startPayout(world(), rulesOn(MainPlayer.get())); }

void horizontalSpiner::reflect(engine::TypeBuilder<horizontalSpiner>& b) {
  using H = horizontalSpiner;
  b.field("CoinText", &H::CoinText)
      .field("moveSpeed", &H::moveSpeed)
      .field("_slider", &H::_slider)
      .field("stopAt", &H::stopAt)
      .field("RewardMulti", &H::RewardMulti)
      .field("oneTimeAd", &H::oneTimeAd)
      .field("MainPlayer", &H::MainPlayer)
      .field("RewardText", &H::RewardText)
      .field("AfterAd", &H::AfterAd)
      .field("allText", &H::allText)
      .field("lastIndex", &H::lastIndex)
      .field("id", &H::id)
      .field("rewardcoins", &H::rewardcoins)
      .field("IsOnetime", &H::IsOnetime)
      .op("OnEnablecompletePannel", &H::OnEnablecompletePannel)
      .op("LeftTween", &H::LeftTween)
      .op("RightTween", &H::RightTween)
      .op("changeVALUE", &H::changeVALUE)
      .op("NoThanks", &H::NoThanks)
      .op("StoptoGiveReward", &H::StoptoGiveReward)
      .op("Reward", &H::Reward)
      .op("OnClickRewardBtn", &H::OnClickRewardBtn)
      .op("OnClickNoThanks", &H::OnClickNoThanks)
      .op("StartAnim", &H::StartAnim)
      .op("OnUpdateText", &H::OnUpdateText);
}

}  // namespace economy
