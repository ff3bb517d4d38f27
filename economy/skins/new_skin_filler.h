#pragma once
// The skin-progress panel between levels: the picture of the next locked skin fills to 50 % at
// one showing and to 100 % at the next, when the player can take the skin for a video or pass.
#include <vector>

#include "engine/anim/animator.h"
#include "engine/engine.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace economy {

class NewSkinFiller : public engine::Component {
 public:
  static constexpr const char* kTypeName = "NewSkinFiller";

  std::vector<engine::Ref<engine::Image>> allFillImages;  // skins 1 to 8
  engine::Ref<engine::Text> text;
  float fillSpeed = 0.5f;
  float targetFillAmount = 0, currentFillAmount = 0;
  bool isFillComplete = false;
  engine::Ref<engine::GameObject> Select_btns;
  engine::Ref<engine::GameObject> spiralImage;
  int SkinUnlockIndex = 0;
  bool IsUnlockAll = false;
  bool IsCurrentSkinUnlock = false;
  float FillValue = 0;
  engine::Ref<engine::Animator> Click_Nothanks;
  bool IsUnlockLockGetInFirst = false;
  int startValue = 0, endValue = 100, duration = 2;
  // The way on while the picture stops short of 100 %, where the get-it and no-thanks controls
  // never come; hidden at a showing that fills to 100 %.
  engine::Ref<engine::GameObject> ContinueBtn;

  void onEnable() override;
  void start() override;
  void update() override;

  void SkinArray();
  void IsLock();
  void ShowBtns();
  void onclickrewGetskin();
  void SkinRewardSuccess();
  void OnclickNoThanks();
  void No_Thanks();
  void GaveReward();
  void UpdateTextValue(int value);

  static void reflect(engine::TypeBuilder<NewSkinFiller>& b);

 private:
  engine::Routine AnimateNumberCount();
  void handBack();
  void advanceFill();
};

}  // namespace economy
