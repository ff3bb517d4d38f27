#include <string>

#include "engine/engine.h"
#include "tests/fuzz/fuzz_entries.h"
#include "tests/fuzz/fuzz_world.h"

namespace fuzz {

// The text as a scene file, then as a template file of its own name.
int scene(const std::uint8_t* data, std::size_t size) {
  FuzzWorld fw(std::string(reinterpret_cast<const char*>(data), size));
  engine::World& w = *fw.world;
  if (w.loadSceneNow("Fuzz")) runFrames(w);
  if (engine::GameObject* t = w.prefab("Fuzz")) w.instantiate(*t);
  runFrames(w, 1);
  return 0;
}

}  // namespace fuzz
