/*
 * Finds what to fade when created and starts the tween if runOnStart is set; steps, snaps and
 * resets all end in fade.
 */
#include "ui/transition_alpha.h"

#include "ui/transition_graphic.h"

namespace ui {

void TransitionAlpha::awake() {
  graphic_ = engine::Ref<engine::Graphic>(tintedGraphicOf(gameObject()));
  // The group is looked up only without an image or text, so at most one of the two is set.
  if (!graphic_) group_ = engine::Ref<engine::CanvasGroup>(gameObject().getComponent<engine::CanvasGroup>());
}

void TransitionAlpha::start() {
  if (!runOnStart) return;
  useOwnTiming();
  startTransition();
}

void TransitionAlpha::fade(float a) {
  if (graphic_)
    graphic_->setAlpha(a);
  else if (group_)
    group_->setAlpha(a);
}

void TransitionAlpha::reflect(engine::TypeBuilder<TransitionAlpha>& b) {
  b.field("from", &TransitionAlpha::from).field("to", &TransitionAlpha::to);
  reflectTiming(b, true);
  b.op("resetAlphaToBegin", &TransitionAlpha::resetAlphaToBegin)
      .op("resetAlphaToEnd", &TransitionAlpha::resetAlphaToEnd);
}

}  // namespace ui
