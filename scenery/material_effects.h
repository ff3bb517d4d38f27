#pragma once
// Effects on a renderer's material: a texture that scrolls a step per frame, an emission that
// swells and fades, and colours that change at random every 0.3 s.
#include <vector>

#include "engine/engine.h"
#include "engine/mesh/mesh_renderer.h"
#include "engine/random.h"

namespace scenery {

// The step is per frame, not per second: at 30 frames a second the strip scrolls half as fast.
class MaterialScrolling : public engine::Component {
 public:
  static constexpr const char* kTypeName = "MaterialScrolling";

  engine::Ref<engine::MeshRenderer> material;
  float scrollSpeed = 0.1f;
  int materialIndex = 0;  // not read

  void update() override;
  static void reflect(engine::TypeBuilder<MaterialScrolling>& b) {
    b.field("material", &MaterialScrolling::material)
        .field("scrollSpeed", &MaterialScrolling::scrollSpeed)
        .field("materialIndex", &MaterialScrolling::materialIndex)
        .field("offset", &MaterialScrolling::offset_);
  }

 private:
  float offset_ = 0;
};

// The emission goes from 0 to its colour and back over 2 / shineSpeed seconds of the game clock.
class ShiningEffect : public engine::Component {
 public:
  static constexpr const char* kTypeName = "ShiningEffect";

  float shineSpeed = 1;

  void start() override;
  void update() override;
  // The share of the emission at a time on the game clock: 0, rising to 1 and back.
  static float shareAt(double time, float shineSpeed);
  static void reflect(engine::TypeBuilder<ShiningEffect>& b) { b.field("shineSpeed", &ShiningEffect::shineSpeed); }

 private:
  engine::Ref<engine::MeshRenderer> renderer_;
  engine::Color emission_{0, 0, 0, 0};
};

// Four materials take colours from the list, each a pick other than the one just before it. With
// fewer than two colours no such pick exists: one colour is given to every material once, none
// leaves them alone, and the change is not repeated either way.
class ColorEffectChange : public engine::Component {
 public:
  static constexpr const char* kTypeName = "ColorEffectChange";
  static constexpr double kChangeSeconds = 0.3;

  void start() override;
  void ChangeColors();
  static void reflect(engine::TypeBuilder<ColorEffectChange>& b);

 private:
  engine::Routine changing();

  std::vector<engine::Ref<engine::MeshRenderer>> Mat;
  std::vector<engine::Color> colors;
  int lastPick_ = -1;
  // Its own draws, so a decoration never shifts the draws the game's rules make.
  engine::Random random_{0x5ce7e5};
};

}  // namespace scenery
