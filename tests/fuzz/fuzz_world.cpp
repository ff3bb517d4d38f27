/*
 * Builds a headless world whose asset reads pass through an overlay: three fixed paths answer with
 * the fuzzed text, and other paths are read from the content folder. The assets join the setup
 * before the world is constructed, and engine and game types are registered before a caller can
 * load anything.
 */
#include "tests/fuzz/fuzz_world.h"

#include "app/boot/game_types.h"
#include "engine/assets.h"
#include "engine/engine.h"
#include "engine/register_engine_types.h"
#include "game/manager/game_manager.h"
#include "platform/assets/file_assets.h"

namespace fuzz {

namespace {

class OverlayAssets : public engine::AssetSource {
 public:
  OverlayAssets(std::string text) : text_(std::move(text)), files_(NUMBERRUN_CONTENT_DIR) {}
  std::optional<std::string> readText(const std::string& path) const override {
    // The overlay answers first, so the fuzzed text hides a content file at these paths.
    if (path == "scenes/Fuzz.json" || path == "prefabs/Fuzz.json" || path == "levels/Fuzz.json") return text_;
    return files_.readText(path);
  }

 private:
  std::string text_;
  platform::FileAssets files_;
};

}  // namespace

FuzzWorld::FuzzWorld(const std::string& text) {
  engine::WorldSetup setup;
  setup.assets = std::make_shared<OverlayAssets>(text);
  world = std::make_unique<engine::World>(setup);
  engine::registerEngineTypes(world->types());
  boot::registerGameTypes(world->types());
}

void runFrames(engine::World& world, int frames) {
  for (int i = 0; i < frames; ++i) world.runFrame(1.0 / 60.0);
}

}  // namespace fuzz
