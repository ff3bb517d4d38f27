#include <benchmark/benchmark.h>

#include "engine/engine.h"
#include "engine/tween/tween_manager.h"

namespace {

// 10,000 objects, each with an endless tween of its local position, advancing one frame.
void BM_Tweens_Advance10k(benchmark::State& state) {
  engine::World w;
  engine::TweenManager& tw = w.tweens();
  for (int i = 0; i < 10000; ++i) {
    engine::Transform& t = w.createObject("t")->transform();
    tw.localMove(t, {0, 1, static_cast<float>(i)}, 1.f).setLoops(-1, engine::LoopType::Yoyo);
  }
  // The first step takes in the tweens made since the last one; measure the steady state after it.
  tw.advance(1.f / 60, 1.f / 60);
  for (auto _ : state) tw.advance(1.f / 60, 1.f / 60);
  benchmark::DoNotOptimize(tw.activeCount());
  state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_Tweens_Advance10k);

}  // namespace
