#pragma once
// The easing choice of the panel tweens: the tween library's curves by name, in the order the
// scene data numbers them. Choosing one makes it the library's default for later tweens.
#include <optional>

#include "engine/tween/ease.h"

namespace engine {
class TweenManager;
}

namespace ui {

enum class PanelEaseType {
  Linear = 0,
  InBack,
  InBounce,
  InCirc,
  InCubic,
  InElastic,
  InExpo,
  InOutBack,
  InOutBounce,
  InOutCirc,
  InOutCubic,
  InOutExpo,
  InOutFlash,
  InOutQuad,
  InOutQuart,
  InOutQuint,
  InOutSine,
  InQuad,
  InQuart,
  InSine,
  OutBack,
  OutBounce,
  OutCirc,
  OutCubic,
  OutElastic,
  OutExpo,
  OutQuad,
  OutQuart,
  OutQuint,
  OutSine,
};

// The library curve of that name; nothing for a value outside the list.
std::optional<engine::Ease> libraryEase(PanelEaseType e);
// Makes it the default of every later tween that names no curve of its own; a value outside the
// list changes nothing.
void setDefaultPanelEase(engine::TweenManager& tweens, PanelEaseType e);

}  // namespace ui
