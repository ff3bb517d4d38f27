#include <string>

#include "engine/engine.h"
#include "tests/fuzz/fuzz_entries.h"
#include "tests/fuzz/fuzz_world.h"
#include "track/level_file.h"

namespace fuzz {

// The text as a level file: read the way a scenario's level file is, built, switched on, run.
int level(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  FuzzWorld fw(text);
  engine::World& w = *fw.world;
  nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
  if (doc.is_discarded()) return 0;
  track::LevelBuild built = track::buildLevel(w, w.activeScene(), doc, "levels/Fuzz.json");
  if (built.level) {
    built.level->setActive(true);
    runFrames(w);
  }
  return 0;
}

}  // namespace fuzz
