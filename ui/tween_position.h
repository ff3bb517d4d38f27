#pragma once
// Slides a panel in from a side of the screen every time it is shown, and out to a side when it
// is closed (Cancel) or hidden; once out, the panel's parent is switched off. The curves are the
// tween library's default, which the panel sets from its own choice before each movement.
#include "engine/engine.h"
#include "engine/ui/rect_transform.h"
#include "ui/panel_ease.h"

namespace ui {

class TweenPosition : public engine::Component {
 public:
  static constexpr const char* kTypeName = "TweenPosition";

  using EaseType = PanelEaseType;
  enum class TransitionType { SlideFromLeft = 0, SlideFromRight, SlideFromTop, SlideFromBottom };
  enum class TransitionTypeOut { SlideOutToLeft = 0, SlideOutToRight, SlideOutToTop, SlideOutToBottom };

  float speed = 0.5f;
  float close_Speed = 0.5f;
  bool runOnStart = true;                       // kept for the scene data; nothing reads it
  EaseType openEasingType = EaseType::OutQuad;  // the library's own default
  EaseType closeEasingType = EaseType::OutQuad;
  TransitionType transitionInType = TransitionType::SlideFromLeft;
  TransitionTypeOut transitionOutType = TransitionTypeOut::SlideOutToRight;

  void onEnable() override;
  void onDisable() override { MoveOutUI(); }

  void MoveUI();
  void MoveOutUI();
  void Cancel();
  void SetEaseTypeForOpen();
  void SetEaseTypeForClose();
  void Wait() { DisableParent(); }
  void DisableParent();

  static void reflect(engine::TypeBuilder<TweenPosition>& b);

 private:
  engine::Ref<engine::RectTransform> rect_;
  engine::Ref<engine::GameObject> canvas_;
};

}  // namespace ui
