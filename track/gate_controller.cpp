/*
 * Labels a gate with its signed value and keeps the label of the player's numeral style on show.
 * At start the texts of all three labels are written once, whichever style is stored, and the
 * frame is chosen. A later change of style then only switches which label is visible. The style is
 * read from the store each time and not kept in the gate.
 */
#include "track/gate_controller.h"

#include "player/numeral_style.h"
#include "track/label_checks.h"

namespace track {

namespace {

void prefix(engine::Ref<engine::Text>& label, const std::string& sign, const std::string& rest) {
  if (label) label->setText(sign + rest);
}

void setShown(engine::Ref<engine::Text>& label, bool on) {
  if (label) label->gameObject().setActive(on);
}

}  // namespace

// The order matters: an empty Hindi label is filled before the signs are added, since its sign
// goes in front of the text it already holds.
void GateController::start() {
  const std::string value = std::to_string(Value);
  const std::string arabic = player::numeralDigits(Value, player::NumeralStyle::Arabic);
  // A level that authors no Hindi digits for the gate gets its value in Devanagari digits
  // rather than a bare sign.
  if (HindiText && HindiText->text.empty()) HindiText->text = player::numeralDigits(Value, player::NumeralStyle::Hindi);
  // Red first, green second: a gate with both flags ends up with "+" on the first two labels
  // and both signs on the Hindi one, which keeps its authored digits.
  for (const char* sign : {IsRed ? "-" : nullptr, IsGreen ? "+" : nullptr}) {
    if (!sign) continue;
    prefix(Textvalue, sign, value);
    prefix(ArabicText, sign, arabic);
    // Unlike the other two, this label is built from its own current text, so signs pile up. With
    // both flags set, a "5" becomes "-5" and then "+-5".
    if (HindiText) prefix(HindiText, sign, HindiText->text);
  }
  // The frame follows IsGreen alone, so a gate with neither flag shows the subtracting one.
  if (AddLook) AddLook->setActive(IsGreen);
  if (SubtractLook) SubtractLook->setActive(!IsGreen);
  showOnly(storedStyle());
}

// Has to be called when the stored style changes, as the gate does not watch the store itself.
void GateController::ChangeModernNum() {
  const player::NumeralStyle s = storedStyle();
  showOnly(s);
  const char* line = s == player::NumeralStyle::Arabic  ? "IsHereForGatesArabic"
                     : s == player::NumeralStyle::Hindi ? "IsHereForGatesHindi"
                                                        : "IsHereForGatesOrig";
  world().log().info(line);
}

player::NumeralStyle GateController::storedStyle() const { return player::storedNumeralStyle(world().store()); }

// Sets all three labels on each call, so the one shown before is hidden without having to be
// remembered.
void GateController::showOnly(player::NumeralStyle s) {
  setShown(Textvalue, s == player::NumeralStyle::Modern);
  setShown(ArabicText, s == player::NumeralStyle::Arabic);
  setShown(HindiText, s == player::NumeralStyle::Hindi);
}

void GateController::reflect(engine::TypeBuilder<GateController>& b) {
  b.field("Value", &GateController::Value)
      .field("Textvalue", &GateController::Textvalue)
      .field("IsRed", &GateController::IsRed)
      .field("IsGreen", &GateController::IsGreen)
      .field("ArabicText", &GateController::ArabicText)
      .field("HindiText", &GateController::HindiText)
      .field("AddLook", &GateController::AddLook)
      .field("SubtractLook", &GateController::SubtractLook)
      .op("ChangeModernNum", &GateController::ChangeModernNum)
      .check("IsGreen", checkGateFlags);
  struct Label {
    const char* field;
    engine::Ref<engine::Text> GateController::*member;
  };
  // One check serves the three labels through a member pointer. The pointer is captured by value
  // because the loop variable is gone by the time the check runs. A label that is not set is
  // skipped.
  for (Label l : {Label{"Textvalue", &GateController::Textvalue}, Label{"ArabicText", &GateController::ArabicText},
                  Label{"HindiText", &GateController::HindiText}})
    b.check(l.field, [m = l.member](const GateController& g, const LoadReport& report) {
      if (const engine::Text* t = (g.*m).get()) checkGateLabel(g, t->text, report);
    });
}

}  // namespace track
