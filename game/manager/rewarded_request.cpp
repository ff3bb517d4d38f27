#include "game/manager/rewarded_request.h"

#include "ads/ad_controller.h"
#include "game/manager/game_manager.h"

namespace game {

void requestRewarded(engine::World& world, bool& flag) {
  GameManager::FalseAllBool(world);
  flag = true;
  if (auto* ads = ads::AdController::Instance(world)) ads->ShowAd(ads::AdController::AdType::REWARDED);
}

}  // namespace game
