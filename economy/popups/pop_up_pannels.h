#pragma once
// The upgrade pop-up between levels: for a video, +50 on the starting number, +0.5 on the
// income, or both; the three offers take turns, and each full turn spaces the pop-ups out by one
// more level for the rest of the app run.
#include "engine/anim/animator.h"
#include "engine/engine.h"
#include "engine/ui/text.h"

namespace economy {

class PopUpPannels : public engine::Component {
 public:
  static constexpr const char* kTypeName = "PopUpPannels";
  static constexpr int kNumberBonus = 50;
  static constexpr float kIncomeBonus = 0.5f;
  static constexpr float kDoubleNoThanksY = -753;

  engine::Ref<engine::GameObject> spiralImage;
  engine::Ref<engine::GameObject> NoThanks_Btn;
  engine::Ref<engine::Text> BaseStartNumber, UpgradeNumber;
  engine::Ref<engine::GameObject> basebumberupgradedata;
  bool isUpgradeNum = false;
  engine::Ref<engine::Text> StartIncomeValue, UpgradeIncomeValue;
  engine::Ref<engine::GameObject> IncomeUpgradeData;
  bool IsUpgradeIncome = false;
  int CurrentPannelIndex = 0;
  engine::Ref<engine::GameObject> PopUp1, PopUp2;
  engine::Ref<engine::Text> BaseStartNumberPopup2, UpgradeNumberPopup2, StartIncomeValuePopup2,
      UpgradeIncomeValuePopup2;
  engine::Ref<engine::GameObject> basebumberupgradedataPopup2, IncomeUpgradeDataPopup2;
  bool IsPopUp2 = false;

  void onEnable() override;
  void onDisable() override;
  void start() override;
  void update() override;

  void ActiveNothanks_Btn();
  void OnClickUpgrade();
  void OnClickUpgradePop2();
  void OnClickNoThanks();
  void Nothannks();

  static void reflect(engine::TypeBuilder<PopUpPannels>& b);

 private:
  void chooseOffer();
  void fillNumberTexts(engine::Text* now, engine::Text* after);
  void fillIncomeTexts(engine::Text* now, engine::Text* after);
  void requestReward(bool& flag, const char* event);
};

// Moves the offer rotation on after a showing of `shown`: 0 -> 1 -> 2 -> 0. Returns whether it
// wrapped (a full turn of the three offers was made).
bool advancePopUpRotation(engine::World& world, int shown);

}  // namespace economy
