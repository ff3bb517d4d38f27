#pragma once
// A headless world of the game whose content folder has one more file, the fuzzed text, under
// the names the loaders look for, so the text can also name itself (a template or level that
// includes itself).
#include <memory>
#include <string>

#include "engine/world.h"

namespace fuzz {

struct FuzzWorld {
  // `text` is served as scenes/Fuzz.json, prefabs/Fuzz.json and levels/Fuzz.json.
  explicit FuzzWorld(const std::string& text);
  std::unique_ptr<engine::World> world;
};

// A few frames, so components built from the fuzzed fields run their callbacks once.
void runFrames(engine::World& world, int frames = 3);

}  // namespace fuzz
