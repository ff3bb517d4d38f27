#pragma once
// The skin shop: one tile per skin, a tap selects an unlocked skin, and the purchase button buys a
// random locked one for 5000 coins after a highlight has hopped over the locked tiles.
#include <vector>

#include "economy/skins/skin_records.h"
#include "engine/engine.h"
#include "engine/ui/button.h"

namespace economy {

class SkinSelecter : public engine::Component {
 public:
  static constexpr const char* kTypeName = "SkinSelecter";
  static constexpr int kSkinPrice = 5000;
  static constexpr double kDrawSeconds = 3;

  SkinData OrignalSkinData, FlagSkinData, RainBowSkinData, GreenArmySkinData, BlueArmySkinData, WaterMelonSkinData,
      YellowSkinData, PurpleSkinData, LastSkinData;
  std::vector<SkinData> allskins;  // the nine tiles in skin order; filled from the fields above when empty
  bool isHoveAnim = false;
  engine::Ref<engine::Button> PurchaseBtn;
  int SkinImagesIndex = 0;
  std::vector<HoverAnimData> HoverData;  // the skins a purchase can still win
  bool IsDeleted = false;
  int RandomIndex = 0;

  void awake() override;
  void onEnable() override;
  void onDisable() override;

  void CheckAllSkin();
  void CheckBtnImages();
  void HoverAnimController();
  void OnClickSelection(int index);
  void OnClickPurchaseSkin();
  void RandonAnimHover() {}

  bool purchaseRunning() const { return purchasing_; }

  static void reflect(engine::TypeBuilder<SkinSelecter>& b);

 private:
  engine::Routine RandomizeHoverAnimation();
  engine::Routine UnlockImages(double seconds);
  void grantDrawnSkin();
  void showSelection(int index);
  HoverAnimData* drawn();
  bool anySkinToDraw() const;
  void setPurchasable(bool on);

  bool purchasing_ = false;
  engine::RoutineId drawRoutine_{}, unlockRoutine_{};
};

}  // namespace economy
