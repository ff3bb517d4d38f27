#pragma once
// Tints an element's image, else its text, between two colours. It starts by `start` only.
#include "engine/ui/graphic.h"
#include "ui/base_tween.h"

namespace ui {

class TransitionColor : public BaseTween {
 public:
  static constexpr const char* kTypeName = "TransitionColor";

  engine::Color from;
  engine::Color to;

  void awake() override;
  using BaseTween::start;  // start(forward, trIndex) beside the first-run hook
  void start() override;
  void update() override { step(static_cast<float>(world().time().deltaTime)); }

  void resetColorToBegining() { tint(from); }
  void resetColorToEnd() { tint(to); }
  engine::Color lastColor() const { return last_; }

  static void reflect(engine::TypeBuilder<TransitionColor>& b);

 protected:
  void apply(float t, float d, EaseType e) override { tint(Easing::changeColor(from, to, t, d, e)); }
  void snap(bool toEnd) override { tint(toEnd ? to : from); }

 private:
  void tint(engine::Color c);

  engine::Ref<engine::Graphic> graphic_;
  engine::Color last_;
};

}  // namespace ui
