#pragma once
// The player's number: the shown value, the row of digit figures that shows it, the contact box
// sized to the digit count, skins on the digit templates, the menu upgrades and the end-of-run
// payout.
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/saturating_int.h"
#include "engine/ui/text.h"
#include "game/level/digit_assets.h"
#include "player/numeral_style.h"

namespace engine {
class BoxCollider;
}

namespace player {

// The figures' assets are level data, shared with the level manager below.
using game::DigitMesh;
using game::Material;

// One set of digit templates, index = digit value.
struct Data {
  std::vector<engine::Ref<engine::GameObject>> AllDigits;
};

class Number : public engine::Component {
 public:
  static constexpr const char* kTypeName = "Number";
  // Gap between figures for the numbers whose figures sit wider apart.
  static constexpr float kWideGap = 0.6f;
  static constexpr float kNarrowGap = 0.55f;
  // Local height of a digit figure on the row.
  static constexpr float kDigitHeight = 0.6079999f;

  static constexpr engine::InstanceSlot<Number> Instance{};

  int number = 0;
  std::vector<int> digits;
  std::vector<Data> NumbersList;
  engine::Ref<engine::GameObject> AllNumber;
  Material DestroyMat;
  int IncreaseNumPrice = 0;
  engine::Ref<engine::Text> IncreseNumberPriceText;
  engine::Ref<engine::GameObject> NumbersParent;
  engine::Ref<engine::BoxCollider> AllNumberCollider;
  int IncreaseIncome = 0;
  engine::Ref<engine::Text> IncreseIncomePriceText;
  engine::Ref<engine::GameObject> LeftColliderRay, RightColliderRay;
  // Ten meshes each, index = digit: the default skin, skins 1 to 8, the two other numeral styles.
  std::vector<DigitMesh> OrignalMesh, FlagMesh, RainbowMesh, GreenMesh, BlueMesh, WaterMelon, YellowMesh, PurpleMesh,
      GreenHeartSkinMesh, ArabicNumber, HindiNumber;
  Material OrignalMaterial, FlagMaterial, RainbowMaterial, GreenMaterial, BlueMaterial, WatermelonMaterial,
      YellowMaterial, PurpleMaterial, LastSkinMaterial;
  bool IsOrignal = false, IsFlag = false, IsRainbow = false;
  engine::Color OutlineColor;
  bool StartAnim = false;
  int startnumber = 0;
  int numtoadd = 0;
  std::vector<engine::Ref<engine::GameObject>> SpwaningList;
  float spacing = 0;
  float spacingDistance = 0;
  engine::Ref<engine::GameObject> tempParent;
  int beforeupdatecash = 0;
  int totalcollectedcash = 0;
  std::vector<engine::Ref<engine::GameObject>> digitPrefabs;
  float spacingnew = 1;
  int numbernew = 123;
  float Spacing1 = 0;
  float spaceAmount = 2;
  float SpacingMultiplier = 1;

  void awake() override;
  void start() override;

  // ---- the digit row
  void AddNum(int value);
  void AddNum1(int value);
  void AddSpacing();
  void ApplySpacing();
  void SetCollider();
  void ResetPosition();
  void ReplaceMat();
  void BreakMesh();

  // ---- end of run
  void ReduceNum(float seconds);
  void AddCash();
  void ReloadScene();

  // ---- skins and numeral styles
  void SkinController();
  void OrignalNum();
  void NewSkinAssign();
  void ChangeModernNumber(int style);
  void SetMeshes();

  // ---- menu upgrades
  void NumBerIncreaseBtn();
  void RewardNow();
  void OnClickIncoMe();
  void RewardNowIncome();

  // ---- hooks without callers in the game, kept for testing by hand
  void temp() { AddNum(engine::saturatingAdd(number, numtoadd)); }
  void OnClickNoIncrease() { AddNum(engine::saturatingAdd(number, 1)); }
  void ReplayGame();
  void updatednumber(float v);
  void ClickcLight();
  void ClickCont();

  // The gap AddSpacing uses for a number.
  static float gapFor(int number);
  // Coins paid for a collected number at an income: the whole part of the product.
  static int payout(float income, int collected);
  // The contact box's x centre (from the number's root) and width that SetCollider gives a
  // number of two digits or more; smaller numbers keep the box they had (width 0 here).
  struct ContactWidth {
    float centreX = 0, width = 0;
  };
  static ContactWidth contactWidthFor(int number);

  static void reflect(engine::TypeBuilder<Number>& b);

 private:
  void levelStartLaterRun();
  void levelStartFirstRun();
  // Copies of the templates for the digits of `value`, most significant first, in SpwaningList.
  void spawnDigits(int value);
  engine::GameObject* spawnDigit(int digit);
  void clearRow();
  bool paidOut_ = false;  // this level's number has been paid
  // A display-only row at the row height, flat on the track once the run is complete.
  void settleDisplayRow();
  // Meshes and material on every template; the outline colour too when given.
  void applyDigitSet(const std::vector<DigitMesh>& meshes, const Material& material, const engine::Color* outline);
  const std::vector<DigitMesh>& meshesOf(NumeralStyle style) const;
  // The level's registered digit figures take the style's meshes.
  void styleLevelFigures(NumeralStyle style);
  void setGravity(bool on);
  void baseNumberUp();
  void popEffect();
  void showUpgradeTexts();
  void showIncomeTexts();
  void moveRightOfCentreWhenWide();
  void refreshCoinText();
  engine::SettingsStore& store() const;
};

}  // namespace player

namespace engine {
// {"AllDigits": ["Digits/0", ...]}
template <>
struct Codec<player::Data> {
  static nlohmann::json save(const player::Data& d);
  static void load(player::Data& d, const nlohmann::json& j, LoadContext& ctx);
  static void copy(player::Data& d, const player::Data& s, const CloneMap& m);
  static Object* target(const player::Data&) { return nullptr; }
};
}  // namespace engine
