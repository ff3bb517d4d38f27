#include "game/level/level_manager.h"

#include "engine/camera/atmosphere.h"

namespace game {

void LevelManager::awake() { engine::claimInstance(Instance(world()), this); }

void LevelManager::start() {
  world().services().set(std::make_shared<SceneSky>(SceneSky{newSkyboxMaterial}));
  // A level that names no sky keeps the camera's.
  if (newSkyboxMaterial.name.empty() && newSkyboxMaterial.color == engine::Color{}) return;
  // The renderer draws the sky from the scene's atmosphere: the level's own (its horizon and
  // fog), or one made here for the sky alone.
  auto* air = gameObject().getComponent<engine::Atmosphere>();
  if (!air) air = gameObject().addComponent<engine::Atmosphere>();
  air->skyColor = newSkyboxMaterial.color;
}

void LevelManager::update() {
  if (!IsMagnet) return;
  IsMagnet = false;
  IsMagnetIsMagnetCollect = true;
  invoke("MagnetDisAble", kMagnetSeconds);
  AddSphereCollider();
}

}  // namespace game
