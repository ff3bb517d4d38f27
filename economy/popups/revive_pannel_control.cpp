/*
 * Runs the revive countdown: enabling the panel hides the no-thanks button, books its return and
 * draws the first countdown, and each frame redraws it from the animator's progress. TimeEnd
 * leads, one frame later, to an interstitial request and a scene load.
 */
#include "economy/popups/revive_pannel_control.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "economy/popups/spiral_turn.h"
#include "game/manager/game_manager.h"
#include "services/ad_requests.h"

namespace economy {

void RevivePannelControl::onEnable() {
  if (NoThanks_Btn) NoThanks_Btn->setActive(false);
  invoke("Active_Btn", kNoThanksDelay);
  // Draws at once, so the panel does not show old values until the first update.
  showCountdown();
}

void RevivePannelControl::update() {
  turnSpiral(spiralImage.get(), world().time().dt());
  showCountdown();
}

void RevivePannelControl::showCountdown() {
  const float played = countdown ? std::clamp(countdown->normalizedTime(), 0.f, 1.f) : 0.f;
  if (countdownBar) countdownBar->setFillAmount(1 - played);
  // With 5 seconds and half the clip played, 2.5 rounds up to 3. The small subtraction keeps a
  // rounding error such as 4.0000005 from showing as 5.
  if (countdownText)
    countdownText->setText(std::to_string(static_cast<int>(std::ceil(countdownSeconds * (1 - played) - 1e-4f))));
}

void RevivePannelControl::Active_Btn() {
  if (NoThanks_Btn) NoThanks_Btn->setActive(true);
}

void RevivePannelControl::TimeEnd() { startRoutine(disableNextFrame()); }

engine::Routine RevivePannelControl::disableNextFrame() {
  // Lets TimeEnd return to its caller before the scene is replaced.
  co_await engine::nextFrame();
  DisAblePannel();
}

void RevivePannelControl::DisAblePannel() {
  if (services::adRequests(world())) services::adRequests(world())->ShowAd(services::AdType::INTERSTITIAL);
  auto* gm = game::GameManager::Instance(world()).get();
  world().loadScene(gm ? gm->GamePlayScene : std::string("Gameplay"), true);
}

void RevivePannelControl::reflect(engine::TypeBuilder<RevivePannelControl>& b) {
  b.field("NoThanks_Btn", &RevivePannelControl::NoThanks_Btn)
      .field("spiralImage", &RevivePannelControl::spiralImage)
      .field("countdown", &RevivePannelControl::countdown)
      .field("countdownSeconds", &RevivePannelControl::countdownSeconds)
      .field("countdownBar", &RevivePannelControl::countdownBar)
      .field("countdownText", &RevivePannelControl::countdownText)
      .op("Active_Btn", &RevivePannelControl::Active_Btn)
      .op("TimeEnd", &RevivePannelControl::TimeEnd)
      .op("DisAblePannel", &RevivePannelControl::DisAblePannel);
}

}  // namespace economy
