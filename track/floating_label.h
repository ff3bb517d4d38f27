#pragma once
// The little sign that rises from a gate the number has just taken ("+3", "-2", "×2"), in the
// gate's own colour, and fades out: a copy of a template object carrying this component and a
// world text, made by the track rules and gone after its lifetime.
#include <string>

#include "engine/engine.h"
#include "player/numeral_style.h"

namespace engine {
class Text;
}

namespace track {

class FloatingLabel : public engine::Component {
 public:
  static constexpr const char* kTypeName = "FloatingLabel";

  engine::Ref<engine::Text> Label;  // the object's own text, found when created when not set
  float RiseSpeed = 3.f;            // world units per second
  float Lifetime = 0.8f;            // seconds until it is gone
  float AheadZ = 2.f;               // how far ahead of the followed object it keeps
  // The runner it keeps ahead of, so the sign stays in view rather than falling behind the camera.
  engine::Ref<engine::GameObject> Follow;

  // A copy of `templ` at `at`, showing `text` in `colour`, riding ahead of `follow` when given;
  // null when the template carries no label.
  static FloatingLabel* spawn(engine::GameObject& templ, engine::Vec3 at, const std::string& text, engine::Color colour,
                              engine::GameObject* follow);

  void awake() override;
  void update() override;

  static void reflect(engine::TypeBuilder<FloatingLabel>& b);

 private:
  float age_ = 0;
  float baseAlpha_ = 1;
};

// What a gate's sign reads: "+3" for an adding gate, "-2" for a subtracting one, "×2" (or "×1.5")
// for a multiplier, its digits in the player's numeral style.
std::string gateSign(char op, int value, player::NumeralStyle style);
std::string multiplierSign(float factor, player::NumeralStyle style);

}  // namespace track
