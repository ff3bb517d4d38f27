#pragma once
// The part of an element that the fade and colour transitions tint: its image, else its text.
#include "engine/engine.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace ui {

inline engine::Graphic* tintedGraphicOf(const engine::GameObject& go) {
  if (auto* image = go.getComponent<engine::Image>()) return image;
  return go.getComponent<engine::Text>();
}

}  // namespace ui
