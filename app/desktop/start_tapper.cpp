/*
 * Notes the game time when the gameplay scene loads and taps once the delay has passed: loaded at
 * 2.0 with a delay of 1.5, it taps in the first frame at 3.5 or later.
 */
#include "app/desktop/start_tapper.h"

#include <iostream>

#include "engine/ui/ui_raycast.h"
#include "engine/world.h"

namespace desktop {

void StartTapper::sceneLoaded(engine::World& w, const std::string& gameplay) {
  since = w.activeScene().name() == gameplay ? w.time().time : -1;
}

bool StartTapper::afterFrame(engine::World& w) {
  if (after < 0 || since < 0 || w.time().time < since + after) return false;
  // Disarmed before the tap, so a failed tap is reported once and not retried every frame.
  since = -1;
  std::string why = engine::tapObject(w, kStartButton);
  if (!why.empty()) std::cerr << "no tap on " << kStartButton << ": " << why << "\n";
  return why.empty();
}

}  // namespace desktop
