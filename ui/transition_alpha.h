#pragma once
// Fades an element: the alpha of its image, else of its text, else of its canvas group. Jumps
// back to `from` when hidden; with useDelayInLoop each repeat waits the delay.
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "ui/base_tween.h"

namespace ui {

class TransitionAlpha : public BaseTween {
 public:
  static constexpr const char* kTypeName = "TransitionAlpha";

  float from = 1;
  float to = 0;

  void awake() override;
  using BaseTween::start;  // start(forward, trIndex) beside the first-run hook
  void start() override;
  void update() override { step(static_cast<float>(world().time().deltaTime)); }
  void onDisable() override { resetAlphaToBegin(); }

  void resetAlphaToBegin() { fade(from); }
  void resetAlphaToEnd() { fade(to); }

  static void reflect(engine::TypeBuilder<TransitionAlpha>& b);

 protected:
  void apply(float t, float d, EaseType e) override { fade(Easing::changeValue(from, to, t, d, e)); }
  void snap(bool toEnd) override { fade(toEnd ? to : from); }
  bool waitsBeforeRepeats() const override { return true; }

 private:
  void fade(float a);

  engine::Ref<engine::Graphic> graphic_;  // the image, or else the text
  engine::Ref<engine::CanvasGroup> group_;
};

}  // namespace ui
