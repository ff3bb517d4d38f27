// The one way gameplay code sends analytics events.
#include <exception>

#include "game/manager/game_manager.h"
#include "services/ad_requests.h"
#include "services/analytics_requests.h"

namespace game {

void GameManager::FireBaseEvents(engine::World& world, const std::string& Log) {
  if (!services::adRequests(world)) return;
  try {
    // A missing analytics component throws NullReference, caught below like any send failure.
    services::analyticsRequests(world).SendEvent(Log);
  } catch (const std::exception& e) {
    world.log().info(std::string("Exception") + e.what());
  }
}

}  // namespace game
