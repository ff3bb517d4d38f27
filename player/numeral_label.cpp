/*
 * Keeps the Text on the same object in the cached numeral style, which is read from the store at
 * start and again whenever ChangeModernNum is called.
 */
#include "player/numeral_label.h"

#include "engine/ui/text.h"

namespace player {

void NumeralLabel::start() { ChangeModernNum(); }

void NumeralLabel::lateUpdate() {
  const auto* text = gameObject().getComponent<engine::Text>();
  if (text && text->text != written_) restyle();
}

void NumeralLabel::ChangeModernNum() {
  style_ = storedNumeralStyle(world().store());
  restyle();
}

void NumeralLabel::restyle() {
  auto* text = gameObject().getComponent<engine::Text>();
  if (!text) return;
  text->setText(restyledDigits(text->text, style_));
  // Remembers the restyled text, so lateUpdate does not take its own output for a change.
  written_ = text->text;
}

void NumeralLabel::reflect(engine::TypeBuilder<NumeralLabel>& b) {
  b.op("ChangeModernNum", &NumeralLabel::ChangeModernNum);
}

}  // namespace player
