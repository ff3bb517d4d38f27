#include "track/gate_controller.h"

#include "game/keys/persistent_keys.h"

namespace track {

namespace {

void prefix(engine::Ref<engine::Text>& label, const std::string& sign, const std::string& rest) {
  if (label) label->setText(sign + rest);
}

void setShown(engine::Ref<engine::Text>& label, bool on) {
  if (label) label->gameObject().setActive(on);
}

}  // namespace

void GateController::start() {
  const std::string value = std::to_string(Value);
  // Red first, green second: a gate with both flags ends up with "+" on the first two labels
  // and both signs on the Hindi one, which keeps its authored digits.
  for (const char* sign : {IsRed ? "-" : nullptr, IsGreen ? "+" : nullptr}) {
    if (!sign) continue;
    prefix(Textvalue, sign, value);
    prefix(ArabicText, sign, value);
    if (HindiText) prefix(HindiText, sign, HindiText->text);
  }
  if (AddLook) AddLook->setActive(IsGreen);
  if (SubtractLook) SubtractLook->setActive(!IsGreen);
  showOnly(storedStyle());
}

void GateController::ChangeModernNum() {
  Style s = storedStyle();
  showOnly(s);
  const char* line = s == Style::Arabic ? "IsHereForGatesArabic" : s == Style::Hindi ? "IsHereForGatesHindi" : "IsHereForGatesOrig";
  world().log().info(line);
}

GateController::Style GateController::storedStyle() const {
  const auto& store = world().store();
  if (game::keys::isOn(store, game::keys::SelectArabicNum)) return Style::Arabic;
  if (game::keys::isOn(store, game::keys::SelectHindiNum)) return Style::Hindi;
  return Style::Modern;
}

void GateController::showOnly(Style s) {
  setShown(Textvalue, s == Style::Modern);
  setShown(ArabicText, s == Style::Arabic);
  setShown(HindiText, s == Style::Hindi);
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
      .op("ChangeModernNum", &GateController::ChangeModernNum);
}

}  // namespace track
