// The one way gameplay code sends analytics events.
#include <exception>

#include "analytics/pelmo_analysis_manager.h"
#include "game/manager/game_manager.h"
#include "services/ad_requests.h"

namespace game {

void GameManager::FireBaseEvents(engine::World& world, const std::string& Log) {
  if (!services::adRequests(world)) return;
  try {
    // An empty analytics reference throws NullReference, caught below like any send failure.
    analytics::PelmoAnalysisManager::Instance(world)->SendEvent(Log);
  } catch (const std::exception& e) {
    world.log().info(std::string("Exception") + e.what());
  }
}

}  // namespace game
