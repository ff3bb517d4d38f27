#pragma once
// A gate that adds (green) or subtracts (red) its value. It carries its label three times, once
// per numeral style, and shows only the one of the stored style.
#include <string>

#include "engine/engine.h"
#include "engine/ui/text.h"
#include "player/numeral_style.h"

namespace track {

class GateController : public engine::Component {
 public:
  static constexpr const char* kTypeName = "GateController";

  int Value = 0;
  engine::Ref<engine::Text> Textvalue;
  bool IsRed = false;
  bool IsGreen = false;
  engine::Ref<engine::Text> ArabicText;  // written in Arabic-Indic digits
  engine::Ref<engine::Text> HindiText;   // its digits are authored in the level data; empty: the value in Devanagari
  // The frames of an adding and of a subtracting gate; the one that fits IsGreen is shown (the
  // rule adds only for green gates).
  engine::Ref<engine::GameObject> AddLook;
  engine::Ref<engine::GameObject> SubtractLook;

  // Writes the signed labels, shows the frame that fits, then the label of the stored numeral style.
  void start() override;
  // Shows the label of the stored numeral style again (the player changed the style).
  void ChangeModernNum();

  static void reflect(engine::TypeBuilder<GateController>& b);

 private:
  player::NumeralStyle storedStyle() const;
  void showOnly(player::NumeralStyle s);
};

}  // namespace track
