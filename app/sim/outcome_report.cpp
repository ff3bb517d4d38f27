#include "app/sim/outcome_report.h"

#include <memory>

#include "engine/engine.h"
#include "engine/type_field_reader.h"
#include "game/keys/persistent_keys.h"

namespace sim {

namespace {

struct OutcomeWatch {
  std::string outcome = "running";
  int levelBefore = 0;  // "CurrentLevel" before the frame: a scenario step may write it between frames
  size_t sceneLoads = 0;
  bool failed = false;   // this scene's track rules had failed by the last frame
  bool latched = false;  // ... and held the crash or zero-fail latch a revive clears
  // Read every frame: resolved once. Both read false when the scene has no track rules.
  engine::TypeFieldReader isFail{"TriggerController", "IsFail"};
  engine::TypeFieldReader isNotDestroy{"TriggerController", "IsNotDestroy"};

  void beforeFrame(engine::World& w) { levelBefore = game::keys::read(w.store(), game::keys::CurrentLevel); }

  void afterFrame(engine::World& w) {
    if (outcome == "complete") return;
    // Every completion (finish obstacles, finish number, stairs, crowds) raises "CurrentLevel".
    if (game::keys::read(w.store(), game::keys::CurrentLevel) > levelBefore) {
      outcome = "complete";
      return;
    }
    if (w.sceneLoads().size() != sceneLoads) {
      sceneLoads = w.sceneLoads().size();
      // A reload after a fail is its replay, even when a fail after a revive went unseen.
      if (failed) outcome = "fail";
      failed = latched = false;
    }
    bool fail = isFail.read(w) == true;
    bool latch = isNotDestroy.read(w) == true;
    // The fail flag stays set after a revive, so a new fail in the same run shows as a new latch.
    if (fail && (!failed || (latch && !latched)))
      outcome = "fail";
    else if (fail && latched && !latch)
      outcome = "running";  // revived: the latch was cleared
    failed = fail;
    latched = latch;
  }
};

}  // namespace

void addOutcomeReport(SimExtensions& ext) {
  auto watch = std::make_shared<OutcomeWatch>();
  ext.beforeFrame.push_back([watch](engine::World& w) { watch->beforeFrame(w); });
  ext.afterFrame.push_back([watch](engine::World& w) { watch->afterFrame(w); });
  ext.outcome = [watch](engine::World&) { return watch->outcome; };
}

}  // namespace sim
