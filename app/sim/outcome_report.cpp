#include "app/sim/outcome_report.h"

#include <memory>

#include "engine/engine.h"
#include "engine/field_path.h"

namespace sim {

namespace {

// False too when the scene has no track rules.
bool flag(engine::World& w, const char* path) { return engine::peekFieldPath(w, path) == true; }

struct OutcomeWatch {
  std::string outcome = "running";
  size_t failedAtLoad = 0;  // how many scene loads there were when the fail was seen

  void look(engine::World& w) {
    if (outcome == "complete") return;
    size_t loads = w.sceneLoads().size();
    // The finish run-ins set Iscomplete; a stair ending without one ends with IsCompleteBounce.
    if (flag(w, "TriggerController.Iscomplete") || flag(w, "ObjectMover.IsCompleteBounce")) {
      outcome = "complete";
    } else if (flag(w, "TriggerController.IsFail")) {
      outcome = "fail";
      failedAtLoad = loads;
    } else if (outcome == "fail" && loads == failedAtLoad) {
      outcome = "running";  // revived in the same scene
    }
  }
};

}  // namespace

void addOutcomeReport(SimExtensions& ext) {
  auto watch = std::make_shared<OutcomeWatch>();
  ext.afterFrame.push_back([watch](engine::World& w) { watch->look(w); });
  ext.outcome = [watch](engine::World&) { return watch->outcome; };
}

}  // namespace sim
