// One fixed step of the benchmark worlds in our own physics.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/physics_scenes.h"
#include "engine/engine.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/register_engine_types.h"

namespace {

// Owns one engine world filled from a scene description. The constructor builds and settles it,
// then step() advances it by one fixed tick. The player pointer is borrowed from the world and
// stays null in scenes without a player.
struct OurWorld {
  std::unique_ptr<engine::World> world = std::make_unique<engine::World>();
  engine::GameObject* player = nullptr;
  bench::PhysicsScene scene;

  explicit OurWorld(bench::PhysicsScene s) : scene(std::move(s)) {
    engine::registerEngineTypes(world->types());
    world->loadSceneFromJson("Bench", {{"objects", nlohmann::json::array()}});
    for (const auto& b : scene.ground) add(b, false, false);
    for (const auto& b : scene.triggers) add(b, true, false);
    for (const auto& b : scene.dynamic) add(b, false, true);
    if (scene.hasPlayer) player = add(scene.player, false, true);
    world->runFrame(0.02);  // starts the components, registers everything
    // Settles the boxes for 30 × 0.02 = 0.6 simulated seconds, so the timed steps don't begin with
    // the first contacts. The player is driven in these steps too.
    for (int i = 0; i < 30; ++i) step();
  }
  engine::GameObject* add(const bench::BoxDesc& b, bool trigger, bool dynamic) {
    engine::GameObject* go = world->createObject("Box");
    go->transform().localPosition = {b.x, b.y, b.z};
    if (dynamic) go->addComponent<engine::Rigidbody>();
    auto* c = go->addComponent<engine::BoxCollider>();
    c->size = {b.sx, b.sy, b.sz};
    c->isTrigger = trigger;
    return go;
  }
  void step() {
    if (player) {
      auto* rb = player->getComponent<engine::Rigidbody>();
      // Set again before every step, so a collision slows the player for one step at most. At 40
      // units per second a step covers 0.8 units.
      rb->velocity.z = scene.playerSpeed;
      // Only z goes back to the start; x, y and the velocity carry over into the next lap.
      if (player->transform().localPosition->z > scene.trackLength) player->transform().localPosition.edit().z = 0;
    }
    world->physics().step(0.02f);
  }
};

// Building and settling happen before the loop, outside the timing. The contacts counter is the
// count after the last step, not an average.
void runWorld(benchmark::State& state, bench::PhysicsScene scene) {
  OurWorld w(std::move(scene));
  for (auto _ : state) w.step();
  state.counters["contacts"] = static_cast<double>(w.world->physics().contactCount());
}

void BM_RunnerWorld_Ours(benchmark::State& state) { runWorld(state, bench::runnerScene()); }
void BM_CrowdWorld_Ours(benchmark::State& state) { runWorld(state, bench::crowdScene()); }
// The same crowd at 1,000 and 16,000 figures: a step should cost about 16 times as much.
void BM_CrowdScaling_Ours(benchmark::State& state) {
  runWorld(state, bench::crowdScene(static_cast<int>(state.range(0))));
}

}  // namespace

BENCHMARK(BM_RunnerWorld_Ours)->Iterations(bench::kRunnerSteps)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CrowdWorld_Ours)->Iterations(bench::kCrowdSteps)->Unit(benchmark::kMicrosecond);
// With no fixed step count, the library chooses the iterations for each size.
BENCHMARK(BM_CrowdScaling_Ours)->Arg(1000)->Arg(16000)->Unit(benchmark::kMicrosecond);
