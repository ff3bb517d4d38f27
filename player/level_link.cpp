/*
 * Looks up the world's level manager afresh on each call, so no pointer is kept; without one,
 * recolouring does nothing.
 */
#include "player/level_link.h"

#include "game/level/level_manager.h"

namespace player {

float levelPlayerSpeed(engine::World& world, float fallback) {
  game::LevelManager* level = game::LevelManager::Instance(world).get();
  return level ? level->Playerspeed : fallback;
}

void updateNumberMaterials(engine::World& world) {
  if (game::LevelManager* level = game::LevelManager::Instance(world).get()) level->UpdateNumberMaterials();
}

}  // namespace player
