/*
 * Builds the text of a gate's sign and runs the short life of the label that shows it. The sign
 * functions turn a value into a string in the chosen numeral style, and spawn puts such a string
 * on a copy of a template object. From then on the copy looks after itself: each update moves it,
 * fades it and finally destroys it, so the caller has nothing to clean up.
 */
#include "track/floating_label.h"

#include <algorithm>

#include "engine/ui/text.h"
#include "player/float_text.h"

namespace track {

namespace {

// Each ASCII digit of `ascii` in the style's own digits; signs and the decimal point stay.
std::string styled(const std::string& ascii, player::NumeralStyle style) {
  // With a factor text of "1.5", the 1 and the 5 are replaced and the point is kept.
  std::string out;
  for (char c : ascii) out += (c >= '0' && c <= '9') ? player::numeralDigits(c - '0', style) : std::string(1, c);
  return out;
}

}  // namespace

std::string gateSign(char op, int value, player::NumeralStyle style) {
  return std::string(1, op) + styled(std::to_string(value), style);
}

std::string multiplierSign(float factor, player::NumeralStyle style) {
  return "\u00d7" + styled(player::floatText(factor), style);
}

FloatingLabel* FloatingLabel::spawn(engine::GameObject& templ, engine::Vec3 at, const std::string& text,
                                    engine::Color colour, engine::GameObject* follow) {
  engine::GameObject* copy = templ.world().instantiate(templ, at, engine::Quat::identity());
  if (!copy) return nullptr;
  copy->name = templ.name;
  copy->setActive(true);
  auto* label = copy->getComponent<FloatingLabel>();
  // The copy is already in the world at this point, so it must be destroyed before returning null
  // or an unusable sign would stay behind.
  if (!label || !label->Label) {
    templ.world().log().error("FloatingLabel: the template \"" + templ.path() + "\" has no FloatingLabel with a Text");
    templ.world().destroy(copy);
    return nullptr;
  }
  label->Label->setText(text);
  label->Label->setColor(colour);
  // Kept because update writes the alpha anew each frame and scales it from the colour's own
  // value, so a half-transparent colour never becomes opaque.
  label->baseAlpha_ = colour.a;
  label->Follow = follow;
  return label;
}

void FloatingLabel::awake() {
  if (!Label) Label = gameObject().getComponentInChildren<engine::Text>(true);
}

void FloatingLabel::update() {
  const float dt = world().time().dt();
  age_ += dt;
  engine::Transform& t = transform();
  engine::Vec3 p = t.localPosition;
  const float z = Follow ? Follow->transform().position().z + AheadZ : p.z;
  t.localPosition = engine::Vec3{p.x, p.y + RiseSpeed * dt, z};
  // The share of life left, from 1 down to 0; a Lifetime of 0 skips the division. Times three and
  // capped at 1, it starts to fade in the last third: with 0.8 seconds, an age of 0.4 still gives
  // full alpha and 0.6 gives 0.75.
  const float left = Lifetime > 0 ? std::clamp(1.f - age_ / Lifetime, 0.f, 1.f) : 0.f;
  // Full for most of its life, then a quick fade.
  if (Label) Label->setAlpha(baseAlpha_ * std::min(1.f, left * 3.f));
  if (age_ >= Lifetime) world().destroy(&gameObject());
}

void FloatingLabel::reflect(engine::TypeBuilder<FloatingLabel>& b) {
  b.field("Label", &FloatingLabel::Label)
      .field("RiseSpeed", &FloatingLabel::RiseSpeed)
      .field("Lifetime", &FloatingLabel::Lifetime)
      .field("AheadZ", &FloatingLabel::AheadZ)
      .field("Follow", &FloatingLabel::Follow);
}

}  // namespace track
