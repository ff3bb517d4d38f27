/*
 * Adds the game's types to the engine's type registry: scene loading, manager and level types
 * first, then the services, and last the player and track types through their modules' own
 * functions. A new player or track type therefore belongs in its module's function, the others in
 * the list here.
 */
#include "game/game_types.h"

#include "engine/engine.h"
#include "game/level/assign_parent_material.h"
#include "game/level/level_manager.h"
#include "game/manager/game_manager.h"
#include "game/scene_loading/load_scene_manager.h"
#include "game/scene_loading/splash_scene.h"
#include "game/scene_loading/startup_pass_through.h"
#include "player/register_player_types.h"
#include "services/ad_controller.h"
#include "services/audio_mob_manager.h"
#include "services/inapp_review_manager.h"
#include "services/pelmo_analysis_manager.h"
#include "track/register_track_types.h"

namespace game {

void registerGameTypes(engine::TypeRegistry& types) {
  types.add<SplashScene>();
  types.add<LoadSceneManager>();
  types.add<StartupPassThrough>();
  types.add<GameManager>();
  types.add<LevelManager>();
  types.add<AssignParentMaterial>();
  types.add<services::AdController>();
  types.add<services::InappReviewManager>();
  types.add<services::PelmoAnalysisManager>();
  types.add<services::AudioMobManager>();
  player::registerPlayerTypes(types);
  track::registerTrackTypes(types);
}

}  // namespace game
