#include "game/scene_loading/splash_scene.h"

#include "engine/tween/tween_manager.h"

namespace game {

engine::Routine SplashScene::loading() {
  // The bar shows elapsed time, so it fills evenly.
  // Tied to this component so the sweep ends quietly if the scene goes first.
  world()
      .tweens()
      .value(0.f, 1.f, kSeconds, [this](float v) { UpdateBar(v); })
      .setEase(engine::Ease::Linear)
      .setTarget(this);
  co_await engine::wait(kSeconds);
  world().loadScene(1);
}

}  // namespace game
