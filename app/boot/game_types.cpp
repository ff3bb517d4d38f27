/*
 * Fills the registry it is given with the component types of the whole game. The splash, loading,
 * manager and level types are added directly, while every other area adds its own through a
 * register function. It has to run before scene data naming these types is loaded.
 */
#include "app/boot/game_types.h"

#include "ads/register_ads_types.h"
#include "analytics/register_analytics_types.h"
#include "cameras/register_camera_types.h"
#include "crowds/register_crowd_types.h"
#include "economy/register_economy_types.h"
#include "engine/engine.h"
#include "game/level/assign_parent_material.h"
#include "game/level/level_design.h"
#include "game/level/level_manager.h"
#include "game/manager/game_manager.h"
#include "game/scene_loading/load_scene_manager.h"
#include "game/scene_loading/splash_scene.h"
#include "player/register_player_types.h"
#include "scenery/register_scenery_types.h"
#include "track/register_track_types.h"
#include "ui/register_ui_types.h"

namespace boot {

void registerGameTypes(engine::TypeRegistry& types) {
  types.add<game::SplashScene>();
  types.add<game::LoadSceneManager>();
  types.add<game::GameManager>();
  types.add<game::LevelManager>();
  types.add<game::LevelDesign>();
  types.add<game::AssignParentMaterial>();
  // From here on each area keeps its own list, so a new component of such an area belongs in that
  // area's function and needs no change here.
  player::registerPlayerTypes(types);
  scenery::registerSceneryTypes(types);
  track::registerTrackTypes(types);
  cameras::registerCameraTypes(types);
  crowds::registerCrowdTypes(types);
  economy::registerEconomyTypes(types);
  ads::registerAdsTypes(types);
  analytics::registerAnalyticsTypes(types);
  ui::registerUiTypes(types);
}

}  // namespace boot
