// A clash of two crowds in the game's own components: figures with bodies and colliders on one
// ground, brought out into their spirals, running at each other and leaving in pairs on contact.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "app/boot/game_types.h"
#include "crowds/enemy_creator.h"
#include "crowds/formation.h"
#include "crowds/player_crowd.h"
#include "engine/engine.h"
#include "engine/register_engine_types.h"

namespace {

using nlohmann::json;

constexpr double kStep = 0.02;           // one physics step per frame
constexpr double kFrameBudgetMs = 16.7;  // a frame at 60 Hz

json figure(const char* name, const char* tag, const char* component) {
  return {{"name", name},
          {"tag", tag},
          {"active", false},
          {"components", json::array({{{"type", "BoxCollider"}, {"center", {0, 0.5, 0}}, {"size", {0.5, 1, 0.5}}},
                                      {{"type", "Rigidbody"}, {"constraints", 112}},
                                      {{"type", component}, {"speed", 4}}})}};
}

// Two crowd roots `gap` apart on one ground; the spiral spacing widens with the crowd so the
// figures start apart.
json clashScene(float gap, float distance) {
  return {{"objects",
           json::array({{{"name", "Ground"},
                         {"position", {0, -0.5, gap / 2}},
                         {"components", json::array({{{"type", "BoxCollider"}, {"size", {4 * gap, 1, 4 * gap}}}})}},
                        figure("PlayerFigure", "PlayerNo", "Player"),
                        figure("EnemyFigure", "EnemyNo", "Enemy"),
                        {{"name", "Players"},
                         {"tag", "PlayerBase"},
                         {"components", json::array({{{"type", "PlayerCrowd"},
                                                      {"Distance", distance},
                                                      {"Radius", 2.4},
                                                      {"shooterPrefab", "PlayerFigure"}}})}},
                        {{"name", "Enemies"},
                         {"tag", "EnemyBase"},
                         {"position", {0, 0, gap}},
                         {"components", json::array({{{"type", "EnemyCreator"},
                                                      {"Distance", distance},
                                                      {"Radius", 2.4},
                                                      {"shooterPrefab", "EnemyFigure"}}})}}})}};
}

struct ClashWorld {
  std::unique_ptr<engine::World> world = std::make_unique<engine::World>();
  crowds::PlayerCrowd* players = nullptr;
  crowds::EnemyCreator* enemies = nullptr;

  // `inPlace`: the figures come out at their spiral points instead of walking out from the root,
  // where thousands of them would all overlap at once.
  ClashWorld(int playerCount, int enemyCount, float gap, float distance, bool inPlace = false) {
    engine::registerEngineTypes(world->types());
    boot::registerGameTypes(world->types());
    world->loadSceneFromJson("Bench", clashScene(gap, distance));
    world->runFrame(kStep);  // the crowds spawn with their drawn sizes
    players = world->findObjectOfType<crowds::PlayerCrowd>();
    enemies = world->findObjectOfType<crowds::EnemyCreator>();
    resize(*players, players->AllEnemies, playerCount);
    resize(*enemies, enemies->AllEnemies, enemyCount);
    if (inPlace)
      for (auto* figures : {&players->AllEnemies, &enemies->AllEnemies})
        for (size_t i = 0; i < figures->size(); ++i)
          (*figures)[i]->transform().localPosition = crowds::spiralPoint(static_cast<int>(i), distance, 2.4f);
    players->SetObjects();
    enemies->SetObjects();
  }
  template <class Crowd>
  void resize(Crowd& crowd, crowds::FigureList& figures, int n) {
    for (auto& f : figures) world->destroy(f.get());
    figures.clear();
    crowds::spawnFigures(crowd, crowd.shooterPrefab, n, figures);
  }
  bool decided() const { return players->AllEnemies.empty() || enemies->AllEnemies.empty(); }
};

void reportSteps(benchmark::State& state, double seconds, double steps) {
  const double ms = steps > 0 ? 1000 * seconds / steps : 0;
  state.counters["step_ms"] = ms;
  state.counters["of_frame"] = ms / kFrameBudgetMs;
  state.counters["steps"] = steps / static_cast<double>(state.iterations());
}

// One iteration: a whole clash of 64 against 48 figures, from the walk-out to the outcome.
void BM_Clash_64v48(benchmark::State& state) {
  double seconds = 0, steps = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto w = std::make_unique<ClashWorld>(64, 48, 22.f, 0.5f);
    state.ResumeTiming();
    auto t0 = std::chrono::steady_clock::now();
    int n = 0;
    for (; n < 3000 && !w->decided(); ++n) w->world->runFrame(kStep);
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    steps += n;
    state.PauseTiming();
    w.reset();
    state.ResumeTiming();
  }
  reportSteps(state, seconds, steps);
}
BENCHMARK(BM_Clash_64v48)->Unit(benchmark::kMillisecond);

// One iteration: one physics step of 5,000 against 5,000 figures while the crowds fight.
void BM_ClashStress_5000v5000(benchmark::State& state) {
  ClashWorld w(5000, 5000, 90.f, 0.6f, true);
  // Out of the spiral and running into each other.
  while (w.players->AllEnemies.size() == 5000 && w.world->time().time < 60) w.world->runFrame(kStep);
  double seconds = 0, steps = 0;
  for (auto _ : state) {
    auto t0 = std::chrono::steady_clock::now();
    w.world->runFrame(kStep);
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    steps += 1;
  }
  reportSteps(state, seconds, steps);
  state.counters["players_left"] = static_cast<double>(w.players->AllEnemies.size());
}
BENCHMARK(BM_ClashStress_5000v5000)->Unit(benchmark::kMillisecond);

}  // namespace
