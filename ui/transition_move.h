#pragma once
// Moves of an element's anchored position. TransitionMove goes between two positions given in
// the scene data; TransitionMoveCUSTOM between the places of two marker objects, read when it is
// created. Both replay forward every time the element is shown and jump back when it is hidden.
#include "engine/ui/rect_transform.h"
#include "ui/base_tween.h"

namespace ui {

class MoveTransitionBase : public BaseTween {
 public:
  engine::Vec2 from;
  engine::Vec2 to;

  void awake() override;
  void update() override { step(static_cast<float>(world().time().deltaTime)); }
  void onDisable() override { resetPositionToBegin(); }

  void resetPositionToBegin() { place(from); }
  void resetPositionToEnd() { place(to); }

 protected:
  void apply(float t, float d, EaseType e) override { place(Easing::changeVector2(from, to, t, d, e)); }
  void snap(bool toEnd) override { place(toEnd ? to : from); }
  void place(engine::Vec2 p);

  template <class T>
  static void reflectMoveOps(engine::TypeBuilder<T>& b) {
    reflectTiming(b, false);
    b.op("resetPositionToBegin", static_cast<void (T::*)()>(&MoveTransitionBase::resetPositionToBegin))
        .op("resetPositionToEnd", static_cast<void (T::*)()>(&MoveTransitionBase::resetPositionToEnd));
  }

 private:
  engine::Ref<engine::RectTransform> rect_;
};

class TransitionMove : public MoveTransitionBase {
 public:
  static constexpr const char* kTypeName = "TransitionMove";

  void onEnable() override;

  static void reflect(engine::TypeBuilder<TransitionMove>& b);
};

class TransitionMoveCUSTOM : public MoveTransitionBase {
 public:
  static constexpr const char* kTypeName = "TransitionMoveCUSTOM";

  engine::Ref<engine::GameObject> _from;
  engine::Ref<engine::GameObject> _to;

  void awake() override;
  void onEnable() override { playForward(); }
  using BaseTween::start;  // start(forward, trIndex) beside the first-run hook
  void start() override;

  static void reflect(engine::TypeBuilder<TransitionMoveCUSTOM>& b);
};

}  // namespace ui
