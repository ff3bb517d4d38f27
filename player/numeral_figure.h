#pragma once
// A digit figure on the track (outside the player's number) whose mesh follows the numeral style
// of the player's digits.
#include "engine/engine.h"

namespace player {

class NonPlayerMeshChange : public engine::Component {
 public:
  static constexpr const char* kTypeName = "NonPlayerMeshChange";

  int DigitId = 0;  // the digit the figure shows

  // Joins the level's list of figures the style change reaches; each enable joins again.
  void onEnable() override;

  // Mesh DigitId of the player number's default, Arabic or Hindi set.
  void ChangeMeshEnglish();
  void ChangeMeshArabic();
  void ChangeMeshHindi();

  static void reflect(engine::TypeBuilder<NonPlayerMeshChange>& b);

 private:
  void takeMeshFrom(int style);
};

}  // namespace player
