/*
 * Turns an easing number into a tween library curve by its place in a table, and can make that
 * curve the manager's default.
 */
#include "ui/panel_ease.h"

#include <array>

#include "engine/tween/tween_manager.h"

namespace ui {

std::optional<engine::Ease> libraryEase(PanelEaseType e) {
  using engine::Ease;
  // The order must match PanelEaseType entry for entry, since the enum value is the index:
  // InBounce is 2 and picks the third curve.
  static constexpr std::array<Ease, 30> kCurves{
      Ease::Linear,     Ease::InBack,    Ease::InBounce,    Ease::InCirc,     Ease::InCubic,    Ease::InElastic,
      Ease::InExpo,     Ease::InOutBack, Ease::InOutBounce, Ease::InOutCirc,  Ease::InOutCubic, Ease::InOutExpo,
      Ease::InOutFlash, Ease::InOutQuad, Ease::InOutQuart,  Ease::InOutQuint, Ease::InOutSine,  Ease::InQuad,
      Ease::InQuart,    Ease::InSine,    Ease::OutBack,     Ease::OutBounce,  Ease::OutCirc,    Ease::OutCubic,
      Ease::OutElastic, Ease::OutExpo,   Ease::OutQuad,     Ease::OutQuart,   Ease::OutQuint,   Ease::OutSine};
  const int i = static_cast<int>(e);
  // An enum can hold numbers that have no name, such as -1 or 30; 29, OutSine, is the last valid
  // index.
  if (i < 0 || i >= static_cast<int>(kCurves.size())) return std::nullopt;
  return kCurves[static_cast<size_t>(i)];
}

void setDefaultPanelEase(engine::TweenManager& tweens, PanelEaseType e) {
  if (auto curve = libraryEase(e)) tweens.setDefaultEase(*curve);
}

}  // namespace ui
