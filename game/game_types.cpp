#include "game/game_types.h"

#include "engine/engine.h"
#include "game/scene_loading/load_scene_manager.h"
#include "game/scene_loading/splash_scene.h"
#include "game/scene_loading/startup_pass_through.h"

namespace game {

void registerGameTypes(engine::TypeRegistry& types) {
  types.add<SplashScene>();
  types.add<LoadSceneManager>();
  types.add<StartupPassThrough>();
}

}  // namespace game
