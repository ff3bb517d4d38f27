// How a run fails: the number shatters, an interstitial is asked for and the level starts again;
// or, after a crash into a larger collectable, the revive panel offers to go on for a video.
#include "game/manager/game_manager.h"
#include "player/number.h"
#include "player/object_mover.h"
#include "player/trigger_controller.h"
#include "services/ad_requests.h"

namespace track {

namespace {

void showAd(engine::World& world, services::AdType type) {
  if (services::adRequests(world)) services::adRequests(world)->ShowAd(type);
}

void setRevivePanel(engine::World& world, bool on) {
  if (auto* gm = game::GameManager::Instance(world).get())
    if (gm->RevivePannel) gm->RevivePannel->setActive(on);
}

}  // namespace

void TriggerController::FailOnZero() {
  IsNotDestroy = true;
  playOneShot(bricksound);
  if (auto* n = number()) n->ReplaceMat();
  IsFail = true;
  multiplicationPopScale();
  setMoverEnabled(false);
  startRoutine(ReplayGame(2));
}

engine::Routine TriggerController::ReplayGame(float time) {
  co_await engine::wait(0.1);
  if (auto* n = number()) n->BreakMesh();
  co_await engine::wait(0.4);
  showAd(world(), services::AdType::INTERSTITIAL);
  co_await engine::wait(time);
  reloadGameplay();
}

engine::Routine TriggerController::BreakNum() {
  co_await engine::wait(0.1);
  if (auto* n = number()) n->BreakMesh();
  co_await engine::wait(1.5);
  setRevivePanel(world(), true);
}

void TriggerController::OnClickNoThanksRevivePannel() {
  if (ReviveNoThanks) ReviveNoThanks->play("Click_Nothanks 0");
  invoke("Revive", 0.3);
}

void TriggerController::Revive() {
  setRevivePanel(world(), false);
  showAd(world(), services::AdType::INTERSTITIAL);
  reloadGameplay();
}

void TriggerController::OnClickWatchAdRevivePannel() {
  if (!services::adRequests(world()) || !services::adRequests(world())->IsRewardedAdAvailable()) return;
  // Only this flag is set; the other pending rewards are left as they are.
  game::GameManager::session(world()).IsRevive = true;
  services::adRequests(world())->ShowAd(services::AdType::REWARDED);
  sendEvent("Rewarded_ReviveGame" + levelText());
}

void TriggerController::ReviveSuccessFull() {
  setRevivePanel(world(), false);
  if (LastTriggerNum) LastTriggerNum->setActive(false);
  if (auto* n = number()) n->AddNum(n->number);
  setMoverEnabled(true);
  IsNotDestroy = false;
  sendEvent("Rewarded_Completed" + levelText() + "ReviveGame_Btn");
}

}  // namespace track
