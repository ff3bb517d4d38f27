/*
 * Turns an element about z, with the shared tween base driving the steps. Showing it only resets
 * the direction and the two vectors; the automatic run is begun by start, on the first run.
 */
#include "ui/transition_rotate.h"

namespace ui {

void TransitionRotate::onEnable() {
  playForward();
  _from = {};
  _to = {};
}

void TransitionRotate::start() {
  if (!runOnStart) return;
  useOwnTiming();
  startTransition();
}

void TransitionRotate::reflect(engine::TypeBuilder<TransitionRotate>& b) {
  b.field("from", &TransitionRotate::from)
      .field("_from", &TransitionRotate::_from)
      .field("to", &TransitionRotate::to)
      .field("_to", &TransitionRotate::_to);
  reflectTiming(b, true);
  b.op("resetAlphaToBegin", &TransitionRotate::resetAlphaToBegin)
      .op("resetAlphaToEnd", &TransitionRotate::resetAlphaToEnd);
}

}  // namespace ui
