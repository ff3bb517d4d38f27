// The game manager's requests of the player, defined above the game manager's own folder because
// they need the player's types.
#include <climits>

#include "engine/camera/camera.h"
#include "game/keys/persistent_keys.h"
#include "game/level/level_manager.h"
#include "game/manager/game_manager.h"
#include "game/manager/player_access.h"
#include "player/number.h"
#include "player/object_mover.h"
#include "player/trigger_controller.h"
#include "player/upgrade_price.h"

namespace game {

namespace {
// The result is null while MainPlayer is unset, so callers here test it before use.
player::ObjectMover* moverOf(GameManager& gm) { return gm.MainPlayer.get(); }
}  // namespace

void setPlayerMoving(GameManager& gm, bool on) {
  if (auto* m = moverOf(gm))
    m->setEnabled(on);
  else
    gm.world().log().warning("GameManager: the player has no ObjectMover");
}

// Without a mover the speeds are dropped silently, unlike setPlayerMoving, which logs a warning.
void setPlayerSpeeds(GameManager& gm, float moveSpeed, float speed) {
  if (auto* m = moverOf(gm)) {
    m->moveSpeed = moveSpeed;
    m->speed = speed;
  }
}

// 0 stands for no registered level manager, so a caller cannot tell that case from a level whose
// speed is 0.
float levelPlayerSpeed(engine::World& world) {
  return LevelManager::Instance(world) ? LevelManager::Instance(world)->Playerspeed : 0.f;
}

void setCameraFieldOfView(GameManager& gm, float degrees) {
  if (auto* camera = gm.world().findObjectOfType<engine::Camera>()) camera->setFieldOfView(degrees);
}

UpgradePrices playerUpgradePrices(GameManager& gm) {
  player::Number* n = gm.MainPlayer ? gm.MainPlayer->gameObject().getComponent<player::Number>() : nullptr;
  // With no Number to ask, both prices become INT_MAX. No int cash exceeds that, so
  // showUpgradeFaces shows the free faces.
  if (!n) return {INT_MAX, INT_MAX};
  return {player::upgradePrice(n->IncreaseNumPrice), player::upgradePrice(n->IncreaseIncome)};
}

void GameManager::playClickSound() {
  // Both the controller and its audio may be absent; the click is then silent.
  auto& tc = track::TriggerController::Instance(world());
  if (tc && tc->audio) tc->audio->playOneShot(tc->NumAddsound);
}

void GameManager::showUpgradeFaces() {
  int cash = keys::read(world().store(), keys::TotalCash);
  UpgradePrices prices = playerUpgradePrices(*this);
  // The comparison is strict: with 100 cash, a price of 99 shows the price bar, but a price of 100
  // shows the free bar.
  bool numberPriced = prices.number < cash, incomePriced = prices.income < cash;
  if (PriceBar) PriceBar->setActive(numberPriced);
  if (FreeBar) FreeBar->setActive(!numberPriced);
  if (PriceBaIncomer) PriceBaIncomer->setActive(incomePriced);
  if (FreeBarIncome) FreeBarIncome->setActive(!incomePriced);
}

}  // namespace game
