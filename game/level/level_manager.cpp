#include "game/level/level_manager.h"

#include "engine/camera/atmosphere.h"

namespace game {

void LevelManager::awake() { engine::claimInstance(Instance(world()), this); }

void showSceneSky(engine::GameObject& holder, const game::Material& sky) {
  holder.world().services().set(std::make_shared<SceneSky>(SceneSky{sky}));
  // The renderer draws the sky from the scene's atmosphere.
  auto* air = holder.getComponent<engine::Atmosphere>();
  if (!air) air = holder.addComponent<engine::Atmosphere>();
  air->skyColor = sky.color;
}

void LevelManager::start() {
  // A level that names no sky keeps the camera's.
  if (newSkyboxMaterial.name.empty() && newSkyboxMaterial.color == engine::Color{}) {
    world().services().set(std::make_shared<SceneSky>(SceneSky{newSkyboxMaterial}));
    return;
  }
  showSceneSky(gameObject(), newSkyboxMaterial);
}

void LevelManager::update() {
  if (!IsMagnet) return;
  // IsMagnet is a one-shot request, while IsMagnetIsMagnetCollect stays true for as long as the
  // magnet runs.
  IsMagnet = false;
  IsMagnetIsMagnetCollect = true;
  invoke("MagnetDisAble", kMagnetSeconds);
  AddSphereCollider();
}

}  // namespace game
