#pragma once
#include <string>

#include "engine/engine.h"

namespace game {

// Waits a few seconds, then opens a scene by name in place of the current one.
class LoadSceneManager : public engine::Component {
 public:
  static constexpr const char* kTypeName = "LoadSceneManager";
  float delay = 3;
  std::string sceneName = "MainMenu";

  void start() override { invoke("LoadScene", delay); }
  void LoadScene() { world().loadScene(sceneName); }

  static void reflect(engine::TypeBuilder<LoadSceneManager>& b) {
    b.field("delay", &LoadSceneManager::delay)
        .field("sceneName", &LoadSceneManager::sceneName)
        .op("LoadScene", &LoadSceneManager::LoadScene);
  }
};

}  // namespace game
