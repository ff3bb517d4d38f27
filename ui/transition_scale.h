#pragma once
// Scale transitions of an element's local scale. TransitionScale replays forward every time the
// element is shown, steps with physics and jumps back to `from` when hidden; TransitionJelly
// runs once when it first runs, if asked to, and steps every frame.
#include "ui/base_tween.h"

namespace ui {

class ScaleTransitionBase : public BaseTween {
 public:
  engine::Vec3 from;
  engine::Vec3 to;

  void resetPositionToBegin() { transform().localScale = from; }
  void resetPositionToEnd() { transform().localScale = to; }

 protected:
  void apply(float t, float d, EaseType e) override {
    transform().localScale = Easing::changeVector3(from, to, t, d, e);
  }
  void snap(bool toEnd) override { transform().localScale = toEnd ? to : from; }

  template <class T>
  static void reflectScale(engine::TypeBuilder<T>& b) {
    b.field("from", static_cast<engine::Vec3 T::*>(&ScaleTransitionBase::from))
        .field("to", static_cast<engine::Vec3 T::*>(&ScaleTransitionBase::to));
    reflectTiming(b, false);
    b.op("resetPositionToBegin", static_cast<void (T::*)()>(&ScaleTransitionBase::resetPositionToBegin))
        .op("resetPositionToEnd", static_cast<void (T::*)()>(&ScaleTransitionBase::resetPositionToEnd));
  }
};

class TransitionScale : public ScaleTransitionBase {
 public:
  static constexpr const char* kTypeName = "TransitionScale";

  void onEnable() override;
  void fixedUpdate() override;
  void onDisable() override { resetPositionToBegin(); }

  static void reflect(engine::TypeBuilder<TransitionScale>& b) { reflectScale(b); }
};

class TransitionJelly : public ScaleTransitionBase {
 public:
  static constexpr const char* kTypeName = "TransitionJelly";

  using BaseTween::start;  // start(forward, trIndex) beside the first-run hook
  void start() override;
  void update() override;

  static void reflect(engine::TypeBuilder<TransitionJelly>& b) { reflectScale(b); }
};

}  // namespace ui
