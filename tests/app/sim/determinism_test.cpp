// A scripted run with a seed ends in exactly the same world on every run and in every build type
// (the optimised build and the -O1 sanitizer build): same poses, flags, number and store.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "engine/engine.h"
#include "game/manager/game_manager.h"
#include "tests/support/scenario_files.h"

namespace {

// FNV-1a over bytes fed in a fixed order.
class Fnv1a {
 public:
  void bytes(const void* data, size_t n) {
    const auto* p = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < n; ++i) hash_ = (hash_ ^ p[i]) * 0x100000001b3ull;
  }
  void text(const std::string& s) { bytes(s.data(), s.size() + 1); }
  void number(float f) {
    std::uint32_t u = 0;
    std::memcpy(&u, &f, sizeof u);
    bytes(&u, sizeof u);
  }
  void number(std::int64_t i) { bytes(&i, sizeof i); }
  std::uint64_t value() const { return hash_; }

 private:
  std::uint64_t hash_ = 0xcbf29ce484222325ull;
};

// The second level as it first shipped (gates, collectables, finish row), steered left and
// right, until just after the finish.
const char* kRun = R"({
  "seed": 7,
  "level": "tests/data/levels/classic/Level02.json",
  "prefs": {"CurrentLevel": 1},
  "steps": [
    {"at": 5.5, "tap": "Canvas/MainMenu/Start"},
    {"at": 6.2, "drag": {"dx": 91.6667, "dy": 0, "frames": 12}},
    {"at": 7.5, "drag": {"dx": -166.6667, "dy": 0, "frames": 20}},
    {"at": 9.0, "drag": {"dx": 75, "dy": 0, "frames": 8}}
  ],
  "until": {"seconds": 16},
  "dump": ["Number.number", "NumberValue.Value"]
})";

// The stored levels the run never played: their bare objects come from the shipped level files,
// not from the run.
bool unplayedLevel(engine::World& world, const engine::GameObject& go) {
  const game::GameManager* gm = game::GameManager::Instance(world).get();
  if (!gm || go.activeSelf()) return false;
  for (const auto& level : gm->Levels)
    if (level.get() == &go) return true;
  return false;
}

std::uint64_t stateHash(const test::ScenarioFileRun& run) {
  engine::World& w = run.host->world();
  Fnv1a h;
  h.number(static_cast<std::int64_t>(w.time().frameCount));
  for (engine::Scene* scene : w.loadedScenes())
    for (const auto& go : scene->objects()) {
      if (unplayedLevel(w, *go)) continue;
      h.text(go->name);
      h.number(static_cast<std::int64_t>(go->activeInHierarchy()));
      engine::Vec3 p = go->transform().position();
      engine::Quat q = go->transform().rotation();
      for (float f : {p.x, p.y, p.z, q.x, q.y, q.z, q.w}) h.number(f);
    }
  h.text(run.out["dump"].dump());
  h.text(run.out["prefs"].dump());
  h.text(run.out["outcome"].get<std::string>());
  return h.value();
}

TEST(Determinism, ScriptedLevelRunHashesTheSameEveryTime) {
  // When a change alters the run on purpose, update this value in the same commit.
  constexpr std::uint64_t kExpected = 0x5a19f79c5ad82f1aull;
  // Two games in one process, the second played while the first's world is still alive: each
  // world keeps its own launch, so both end the same.
  test::ScenarioFileRun first = test::runScenarioText(test::withCheckoutPaths(kRun), "determinism.json");
  test::ScenarioFileRun second = test::runScenarioText(test::withCheckoutPaths(kRun), "determinism.json");
  EXPECT_EQ(first.out["outcome"], "complete") << first.out.dump(2);
  EXPECT_EQ(second.out["outcome"], "complete") << second.out.dump(2);
  const std::uint64_t hash = stateHash(first);
  EXPECT_EQ(hash, stateHash(second)) << "two runs in one process differ";
  char shown[32];
  std::snprintf(shown, sizeof shown, "0x%016llxull", static_cast<unsigned long long>(hash));
  EXPECT_EQ(hash, kExpected) << "the run's state hash is now " << shown;
}

}  // namespace
