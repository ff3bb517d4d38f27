/*
 * Centres the digits listed in player::Number about local x 0 by measuring the whole row first and
 * then placing each digit from the left edge. Null entries are skipped, and a digit with nothing
 * to measure counts as width 0.
 */
#include "ui/align_children.h"

#include "engine/mesh/mesh_renderer.h"
#include "player/number.h"

namespace ui {

namespace {

// The x size of what the digit's first child draws.
float digitWidth(const engine::GameObject& digit) {
  if (digit.transform().childCount() == 0) return 0;
  const auto* r = digit.transform().child(0)->gameObject().getComponent<engine::MeshRenderer>();
  return r ? r->bounds().size.x : 0;
}

}  // namespace

void AlignChildren::Start1() {
  player::Number* number = player::Number::Instance(world()).get();
  if (!number) return;
  std::vector<engine::GameObject*> digits;
  for (const auto& d : number->SpwaningList)
    if (d) digits.push_back(d.get());
  float total = 0;
  for (auto* d : digits) total += digitWidth(*d) + spacing;
  // Widths 1 and 2 with spacing 0.1 total 3.2, so x starts at -1.6 and the digits land at -1.1 and
  // 0.5.
  float x = -total / 2;
  for (auto* d : digits) {
    const float w = digitWidth(*d);
    d->transform().localPosition = engine::Vec3{x + w / 2, 0, 0};
    x += w + spacing;
  }
}

void AlignChildren::reflect(engine::TypeBuilder<AlignChildren>& b) {
  b.field("spacing", &AlignChildren::spacing)
      .field("parentTransform", &AlignChildren::parentTransform)
      .op("Start1", &AlignChildren::Start1);
}

}  // namespace ui
