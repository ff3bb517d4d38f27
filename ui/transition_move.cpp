/*
 * Moves an element by writing its anchored position through a RectTransform reference taken in
 * awake, so awake has to run before any step, snap or reset. The two variants differ in where the
 * end points come from and in when a run begins.
 */
#include "ui/transition_move.h"

namespace ui {

void MoveTransitionBase::awake() {
  rect_ = engine::Ref<engine::RectTransform>(gameObject().getComponent<engine::RectTransform>());
}

void MoveTransitionBase::place(engine::Vec2 p) { rect_->anchoredPosition = p; }

void TransitionMove::onEnable() {
  playForward();
  if (runOnStart) {
    useOwnTiming();
    startTransition();
  }
}

void TransitionMove::reflect(engine::TypeBuilder<TransitionMove>& b) {
  b.field("from", static_cast<engine::Vec2 TransitionMove::*>(&TransitionMove::from))
      .field("to", static_cast<engine::Vec2 TransitionMove::*>(&TransitionMove::to));
  reflectMoveOps(b);
}

// The base awake must still be called, or rect_ stays empty. The markers' x and y then replace any
// from and to loaded from the scene; markers that move later have no effect.
void TransitionMoveCUSTOM::awake() {
  MoveTransitionBase::awake();
  const engine::Vec3 a = _from->transform().position();
  const engine::Vec3 z = _to->transform().position();
  from = {a.x, a.y};
  to = {z.x, z.y};
}

// Only the first run starts here; onEnable calls playForward alone.
void TransitionMoveCUSTOM::start() {
  if (!runOnStart) return;
  useOwnTiming();
  startTransition();
}

void TransitionMoveCUSTOM::reflect(engine::TypeBuilder<TransitionMoveCUSTOM>& b) {
  b.field("_from", &TransitionMoveCUSTOM::_from)
      .field("_to", &TransitionMoveCUSTOM::_to)
      .field("from", static_cast<engine::Vec2 TransitionMoveCUSTOM::*>(&TransitionMoveCUSTOM::from))
      .field("to", static_cast<engine::Vec2 TransitionMoveCUSTOM::*>(&TransitionMoveCUSTOM::to));
  reflectMoveOps(b);
}

}  // namespace ui
