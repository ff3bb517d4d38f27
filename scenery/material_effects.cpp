/*
 * Drives material properties through a MeshRenderer. Scrolling and shining recompute their value
 * in every update, one from an accumulated offset and the other from the game clock, while the
 * colour change runs as a routine begun in start.
 */
#include "scenery/material_effects.h"

#include <cmath>
#include <cstdint>

namespace scenery {

void MaterialScrolling::update() {
  if (!material) return;
  offset_ += scrollSpeed;
  material->setTextureOffset("_MainTex", {offset_, 0});
}

float ShiningEffect::shareAt(double time, float shineSpeed) {
  // Folds time into a triangle wave of period 2: at speed 1, time 1.5 gives 0.5. The absolute
  // value lets a negative speed shine as well.
  const double phase = std::fmod(std::fabs(time * shineSpeed), 2.0);
  return static_cast<float>(phase <= 1.0 ? phase : 2.0 - phase);
}

void ShiningEffect::start() {
  renderer_ = engine::Ref<engine::MeshRenderer>(gameObject().getComponent<engine::MeshRenderer>());
  // Read once, before update overwrites the property; scaling the value read back would compound
  // the fade.
  if (renderer_) emission_ = renderer_->getColor("_EmissionColor").value_or(engine::Color{0, 0, 0, 0});
}

void ShiningEffect::update() {
  if (!renderer_) return;
  const float f = shareAt(world().time().time, shineSpeed);
  renderer_->setColor("_EmissionColor", {emission_.r * f, emission_.g * f, emission_.b * f, emission_.a * f});
}

namespace {
// FNV-1a: the same seed for the same object on every build, browser included.
std::uint64_t seedOf(const std::string& text) {
  std::uint64_t h = 14695981039346656037ull;
  for (unsigned char c : text) h = (h ^ c) * 1099511628211ull;
  return h;
}
}  // namespace

void ColorEffectChange::start() {
  random_.reseed(seedOf(gameObject().path()));
  if (colors.size() >= 2) {
    startRoutine(changing());
    return;
  }
  ChangeColors();
}

engine::Routine ColorEffectChange::changing() {
  for (;;) {
    ChangeColors();
    co_await engine::wait(kChangeSeconds);
  }
}

void ColorEffectChange::ChangeColors() {
  if (colors.empty()) return;
  const int count = static_cast<int>(colors.size());
  for (auto& m : Mat) {
    int pick = 0;
    if (count >= 2) {
      // Any index the first time, then one of the other count − 1, evenly.
      if (lastPick_ < 0) {
        pick = random_.range(0, count);
      } else {
        pick = random_.range(0, count - 1);
        // Steps over the last pick: with four colours and last pick 1, draws 0, 1, 2 become 0, 2,
        // 3.
        if (pick >= lastPick_) ++pick;
      }
    }
    // Kept even for an empty slot, and carried into the next change, whose first material avoids
    // this round's last pick.
    lastPick_ = pick;
    if (m) m->setColor("_Color", colors[static_cast<size_t>(pick)]);
  }
}

void ColorEffectChange::reflect(engine::TypeBuilder<ColorEffectChange>& b) {
  b.field("Mat", &ColorEffectChange::Mat)
      .field("colors", &ColorEffectChange::colors)
      .op("ChangeColors", &ColorEffectChange::ChangeColors);
}

}  // namespace scenery
