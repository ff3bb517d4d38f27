#pragma once
#include "engine/engine.h"
#include "engine/ui/image.h"

namespace game {

// The first scene: fills a progress bar for three seconds, then opens build index 1.
class SplashScene : public engine::Component {
 public:
  static constexpr const char* kTypeName = "SplashScene";
  static constexpr float kSeconds = 3.f;

  engine::Ref<engine::Image> ProgressBar;

  void awake() override { invoke("LoadScene", 0); }
  void LoadScene() { startRoutine(loading()); }
  void UpdateBar(float val) { ProgressBar->fillAmount = val; }

  static void reflect(engine::TypeBuilder<SplashScene>& b) {
    b.field("ProgressBar", &SplashScene::ProgressBar)
        .op("LoadScene", &SplashScene::LoadScene)
        .op("UpdateBar", &SplashScene::UpdateBar);
  }

 private:
  engine::Routine loading();
};

}  // namespace game
