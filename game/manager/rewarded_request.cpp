/*
 * Marks one pending reward, clearing the others first because flag lives in the record
 * FalseAllBool resets.
 */
#include "game/manager/rewarded_request.h"

#include "game/manager/game_manager.h"
#include "services/ad_requests.h"

namespace game {

void requestRewarded(engine::World& world, bool& flag) {
  GameManager::FalseAllBool(world);
  flag = true;
  if (auto* ads = services::requireAdRequests(world)) ads->ShowAd(services::AdType::REWARDED);
}

}  // namespace game
