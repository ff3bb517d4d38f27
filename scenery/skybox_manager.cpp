#include "scenery/skybox_manager.h"

#include "engine/camera/atmosphere.h"
#include "game/level/level_manager.h"

namespace scenery {

void SkyboxManager::start() { startRoutine(cycling()); }

engine::Routine SkyboxManager::cycling() {
  co_await engine::wait(delay);
  for (;;) {
    ++skyboxIndex;
    showSky();
    co_await engine::wait(delay);
  }
}

void SkyboxManager::showSky() {
  if (materials.empty()) return;
  const int count = static_cast<int>(materials.size());
  const int i = ((skyboxIndex % count) + count) % count;
  // The scene's sky is drawn from the first atmosphere there is; without one this object holds it.
  auto* air = world().findObjectOfType<engine::Atmosphere>();
  game::showSceneSky(air ? air->gameObject() : gameObject(), materials[static_cast<size_t>(i)]);
}

}  // namespace scenery
