/*
 * Tints one graphic, found when created; steps, snaps and resets all go through tint.
 */
#include "ui/transition_color.h"

#include "ui/transition_graphic.h"

namespace ui {

void TransitionColor::awake() { graphic_ = engine::Ref<engine::Graphic>(tintedGraphicOf(gameObject())); }

void TransitionColor::start() {
  if (!runOnStart) return;
  useOwnTiming();
  startTransition();
}

void TransitionColor::tint(engine::Color c) {
  // Recorded even with no graphic to colour, so lastColor still gives the latest tint asked for.
  last_ = c;
  if (graphic_) graphic_->setColor(c);
}

void TransitionColor::reflect(engine::TypeBuilder<TransitionColor>& b) {
  b.field("from", &TransitionColor::from).field("to", &TransitionColor::to);
  reflectTiming(b, false, false);
  b.op("resetColorToBegining", &TransitionColor::resetColorToBegining)
      .op("resetColorToEnd", &TransitionColor::resetColorToEnd);
}

}  // namespace ui
