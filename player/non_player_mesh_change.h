#pragma once
// A digit on a track object that takes the numeral style of the player's digits.
#include "engine/engine.h"

namespace player {

class NonPlayerMeshChange : public engine::Component {
 public:
  static constexpr const char* kTypeName = "NonPlayerMeshChange";

  int DigitId = 0;  // the digit this object shows, 0 to 9

  void onEnable() override;

  void ChangeMeshEnglish();
  void ChangeMeshArabic();
  void ChangeMeshHindi();

  static void reflect(engine::TypeBuilder<NonPlayerMeshChange>& b);

 private:
  enum class Style { English, Arabic, Hindi };
  void takeDigit(Style style);
};

}  // namespace player
