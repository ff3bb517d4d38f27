#pragma once
// A gate that adds (green) or subtracts (red) its value. It carries its label three times, once
// per numeral style, and shows only the one of the stored style.
#include <string>

#include "engine/engine.h"
#include "engine/ui/text.h"

namespace track {

class GateController : public engine::Component {
 public:
  static constexpr const char* kTypeName = "GateController";

  int Value = 0;
  engine::Ref<engine::Text> Textvalue;
  bool IsRed = false;
  bool IsGreen = false;
  engine::Ref<engine::Text> ArabicText;
  engine::Ref<engine::Text> HindiText;  // its digits are authored in the level data

  // Writes the signed labels, then shows the label of the stored numeral style.
  void start() override;
  // Shows the label of the stored numeral style again (the player changed the style).
  void ChangeModernNum();

  static void reflect(engine::TypeBuilder<GateController>& b);

 private:
  enum class Style { Modern, Arabic, Hindi };
  Style storedStyle() const;
  void showOnly(Style s);
};

}  // namespace track
