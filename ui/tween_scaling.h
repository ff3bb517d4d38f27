#pragma once
// Grows a panel to its open size every time it is shown and shrinks it back when hidden; Cancel
// shrinks it with the closing curve and then switches the panel's parent off.
#include "engine/engine.h"
#include "ui/panel_ease.h"

namespace ui {

class TweenScaling : public engine::Component {
 public:
  static constexpr const char* kTypeName = "TweenScaling";

  using EaseType = PanelEaseType;

  engine::Vec3 _fromSize;
  engine::Vec3 _toSize = engine::Vec3::one();
  float speed = 0.35f;
  float close_Speed = 0.25f;
  int vibrato = 10;                             // kept for the scene data; nothing reads it
  float elasticity = 1;                         // kept for the scene data; nothing reads it
  bool runOnStart = true;                       // kept for the scene data; nothing reads it
  EaseType openEasingType = EaseType::OutQuad;  // the library's own default
  EaseType closeEasingType = EaseType::OutQuad;

  // The panel keeps its open size in the scene data; shown the first time, it grows from
  // _fromSize like every later time.
  void awake() override { transform().localScale = _fromSize; }
  void onEnable() override { ScaleUI(_toSize, speed); }
  void onDisable() override { ScaleUI(_fromSize, speed); }

  void ScaleUI(engine::Vec3 punch, float duration);
  void ScaleOutUI(engine::Vec3 punch, float duration);
  void Cancel();
  void SetEaseTypeForOpen() { setDefaultPanelEase(world().tweens(), openEasingType); }
  void SetEaseTypeForClose() { setDefaultPanelEase(world().tweens(), closeEasingType); }
  void Wait();

  static void reflect(engine::TypeBuilder<TweenScaling>& b);
};

}  // namespace ui
