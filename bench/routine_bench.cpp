#include <benchmark/benchmark.h>

#include "engine/engine.h"

namespace {

class Looper : public engine::Component {
 public:
  engine::Routine loop() {
    for (;;) co_await engine::nextFrame();
  }
};

// 10,000 routines each resuming once per frame.
void BM_Routines_Resume10k(benchmark::State& state) {
  engine::World w;
  for (int i = 0; i < 10000; ++i) {
    auto* l = w.createObject("r")->addComponent<Looper>();
    l->startRoutine(l->loop());
  }
  // A routine resumes at most once per frame, so each pass is handed the next frame's clock.
  engine::Time t = w.time();
  for (auto _ : state) {
    ++t.frameCount;
    t.time += 1.0 / 60.0;
    w.routines().resumeDue(t);
  }
  benchmark::DoNotOptimize(w.routines().running());
  state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_Routines_Resume10k);

}  // namespace
