/*
 * Starts and steps the scale transitions. Both variants take their own timing before starting a
 * run, and only when runOnStart is set.
 */
#include "ui/transition_scale.h"

namespace ui {

void TransitionScale::onEnable() {
  playForward();
  if (runOnStart) {
    useOwnTiming();
    startTransition();
  }
}

void TransitionScale::fixedUpdate() { step(static_cast<float>(world().time().deltaTime)); }

void TransitionJelly::start() {
  if (!runOnStart) return;
  useOwnTiming();
  startTransition();
}

void TransitionJelly::update() { step(static_cast<float>(world().time().deltaTime)); }

}  // namespace ui
