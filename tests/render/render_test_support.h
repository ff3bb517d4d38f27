#pragma once
// A world on a 540 x 960 screen (half the canvas's reference size) with the engine's types, and
// the UI font when this machine has it.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>

#include "engine/engine.h"
#include "engine/register_engine_types.h"
#include "render/text/font_atlas.h"

namespace render_test {

inline constexpr const char* kFont = "/usr/share/fonts/truetype/noto/NotoSans-Bold.ttf";

class RenderWorldTest : public testing::Test {
 protected:
  std::shared_ptr<engine::FakeDevice> device = std::make_shared<engine::FakeDevice>();
  std::unique_ptr<engine::World> world;

  void SetUp() override {
    device->value.screenWidth = 540;
    device->value.screenHeight = 960;
    engine::WorldSetup setup;
    setup.device = device;
    world = std::make_unique<engine::World>(setup);
    engine::registerEngineTypes(world->types());
  }
  void load(const nlohmann::json& objects) { world->loadSceneFromJson("Test", {{"objects", objects}}); }
};

// Baked once for all tests; without the font file the text tests skip.
inline const render::FontAtlas& testAtlas() {
  static const render::FontAtlas atlas = render::FontAtlas::bake(kFont, 64);
  return atlas;
}

}  // namespace render_test
