#pragma once
// Changes the scene's sky to the next of its materials every `delay` seconds, for ever.
#include <vector>

#include "engine/engine.h"
#include "game/level/digit_assets.h"

namespace scenery {

class SkyboxManager : public engine::Component {
 public:
  static constexpr const char* kTypeName = "SkyboxManager";

  void start() override;
  static void reflect(engine::TypeBuilder<SkyboxManager>& b) {
    b.field("materials", &SkyboxManager::materials)
        .field("delay", &SkyboxManager::delay)
        .field("skyboxIndex", &SkyboxManager::skyboxIndex);
  }

 private:
  engine::Routine cycling();
  void showSky();

  std::vector<game::Material> materials;
  float delay = 0;
  int skyboxIndex = 0;
};

}  // namespace scenery
