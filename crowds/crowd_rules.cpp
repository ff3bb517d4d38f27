/*
 * Ends a crowd scene: completeLevel stores the progress, opens the panel and fires the event,
 * while reloadGameplay loads the scene to play again. Both look up the game manager and carry on
 * without one.
 */
#include "crowds/crowd_rules.h"

#include <string>

#include "engine/saturating_int.h"
#include "engine/world.h"
#include "game/keys/persistent_keys.h"
#include "game/manager/game_manager.h"

namespace crowds {

void completeLevel(engine::World& world) {
  auto& store = world.store();
  // Saturating, so a level at the top of its range stays there instead of overflowing.
  game::keys::write(store, game::keys::CurrentLevel,
                    engine::saturatingAdd(game::keys::read(store, game::keys::CurrentLevel), 1));
  game::GameManager* gm = game::GameManager::Instance(world).get();
  if (gm) gm->ShowCompletePannel();
  // LevelNo 4 gives "Complete_level_5"; with no manager it is "Complete_level_1".
  game::GameManager::FireBaseEvents(world,
                                    "Complete_level_" + std::to_string(engine::saturatingAdd(gm ? gm->LevelNo : 0, 1)));
}

void reloadGameplay(engine::World& world) {
  game::GameManager* gm = game::GameManager::Instance(world).get();
  world.loadScene(gm ? gm->GamePlayScene : std::string("Gameplay"), true);
}

}  // namespace crowds
