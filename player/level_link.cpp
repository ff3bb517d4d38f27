/*
 * Passes both requests to the registered LevelManager, looked up afresh on each call; without one,
 * speed is the fallback and recolouring does nothing.
 */
#include "player/level_link.h"

#include "game/level/level_manager.h"

namespace player {

float levelPlayerSpeed(engine::World&, float fallback) {
  game::LevelManager* level = game::LevelManager::Instance.get();
  return level ? level->Playerspeed : fallback;
}

void updateNumberMaterials(engine::World&) {
  if (game::LevelManager* level = game::LevelManager::Instance.get()) level->UpdateNumberMaterials();
}

}  // namespace player
