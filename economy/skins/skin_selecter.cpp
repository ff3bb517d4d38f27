/*
 * Runs the skin shop: it draws each tile from the stored unlock state, stores a tapped selection
 * and sells a random draw. A purchase starts two routines that share RandomIndex and isHoveAnim:
 * one moves the highlight between entries, the other waits, stops it, blinks the result and grants
 * it. Enabling refreshes the tiles and shortly afterwards prunes the draw. Position in allskins is
 * the skin number, whereas a draw entry names its skin in SkinValue, because positions in
 * HoverData shift as entries are erased.
 */
#include "economy/skins/skin_selecter.h"

#include <string>

#include "economy/skins/skin_keys.h"
#include "game/keys/persistent_keys.h"
#include "game/manager/game_manager.h"
#include "player/number.h"

namespace economy {

namespace k = game::keys;

namespace {

// The question mark is left out on purpose of this group, since it follows the unlock state and
// not the selection.
void showTileSelection(const SkinData& tile, bool on) {
  engine::setActiveIfSet(tile.SkinHover, on);
  engine::setActiveIfSet(tile.Tick, on);
  engine::setActiveIfSet(tile.SkinNumberimage, on);
}

}  // namespace

// The order of this list matters: a tile's position is used as its skin number in the unlock and
// selection keys. A list already filled by the scene is kept, and a wrong count is logged without
// stopping the shop.
void SkinSelecter::awake() {
  if (allskins.empty())
    allskins = {OrignalSkinData,    FlagSkinData,   RainBowSkinData, GreenArmySkinData, BlueArmySkinData,
                WaterMelonSkinData, YellowSkinData, PurpleSkinData,  LastSkinData};
  if (allskins.size() != kSkinCount)
    world().log().error("SkinSelecter: the shop has " + std::to_string(allskins.size()) + " tiles instead of " +
                        std::to_string(kSkinCount));
}

void SkinSelecter::onEnable() {
  CheckAllSkin();
  invoke("HoverAnimController", 0.2);
}

// Closing the shop stops the draw; a purchase already paid for is granted at once instead of lost.
void SkinSelecter::onDisable() {
  if (purchasing_) grantDrawnSkin();
}

// State 0 covers the tile and clears its marks, state 2 only covers it, and other states uncover
// it with the marks cleared. The selected tile is marked last, in CheckBtnImages, because this
// loop would otherwise wipe its marks.
void SkinSelecter::CheckAllSkin() {
  auto& store = world().store();
  for (size_t i = 0; i < allskins.size(); ++i) {
    const SkinData& tile = allskins[i];
    const int state = k::read(store, k::skinUnlock(static_cast<int>(i)));
    if (state == 0) {
      engine::setActiveIfSet(tile.QuestionMark, true);
      showTileSelection(tile, false);
    } else if (state == 2) {
      engine::setActiveIfSet(tile.QuestionMark, true);
    } else {
      engine::setActiveIfSet(tile.QuestionMark, false);
      showTileSelection(tile, false);
      // The entry to drop is found by tile position, and IsDeleted lets this happen once. Marking
      // does not erase; HoverAnimController does that later.
      if (!HoverData.empty() && !IsDeleted) {
        if (i < HoverData.size()) HoverData[i].hoverValue = 1;
        world().log().info("ValueForHoverData" + std::to_string(i) + std::to_string(HoverData.size()));
        IsDeleted = true;
      }
      world().log().info("SetBtns" + std::to_string(i));
    }
  }
  CheckBtnImages();
}

void SkinSelecter::CheckBtnImages() {
  // With none of the eight selection keys set this is 0, so the default skin's tile gets the
  // marks.
  SkinImagesIndex = selectedSkin(world().store());
  if (SkinImagesIndex < static_cast<int>(allskins.size())) showTileSelection(allskins[SkinImagesIndex], true);
}

// Erasing moves the next entry into position i, so i advances only when an entry is kept. With
// hoverValue 0, 1, 1 the index stays at 1 for both removals and neither is skipped.
void SkinSelecter::HoverAnimController() {
  for (size_t i = 0; i < HoverData.size();) {
    world().log().info("Values" + std::to_string(i) + "<" + std::to_string(HoverData.size()));
    if (HoverData[i].hoverValue == 1) {
      world().log().info("RemoveHere");
      HoverData.erase(HoverData.begin() + static_cast<std::ptrdiff_t>(i));
    } else {
      ++i;
    }
  }
}

void SkinSelecter::OnClickSelection(int index) {
  if (index < 0 || index >= static_cast<int>(allskins.size())) {
    world().log().warning("SkinSelecter: there is no skin " + std::to_string(index) + " to select");
    return;
  }
  const SkinData& tile = allskins[index];
  // A visible question mark means the skin is not owned, so the tap is ignored; this covers tiles
  // in state 0 as well as state 2.
  if (tile.QuestionMark && tile.QuestionMark->activeInHierarchy()) return;
  for (const SkinData& t : allskins) showTileSelection(t, false);
  showTileSelection(tile, true);
  writeShopSelection(world().store(), index);
  if (auto* number = player::Number::Instance(world()).get()) {
    // The selection is stored before the player's number is told to refresh, so that the refresh
    // can find the new skin in the store.
    number->OrignalNum();
    number->SkinController();
  }
}

// The cash must exceed the price; an equal amount is refused. The purchasing flag and the disabled
// button keep a second purchase from starting while a draw runs. The price is taken at the start
// of the draw, which is why onDisable has to grant a draw that is cut short.
void SkinSelecter::OnClickPurchaseSkin() {
  auto& store = world().store();
  const int cash = k::read(store, k::TotalCash);
  if (purchasing_ || HoverData.empty() || cash <= kSkinPrice) return;
  if (!anySkinToDraw()) {
    // Every entry left in the draw names a skin already unlocked (or none): nothing to pay for.
    world().log().info("SkinSelecter: no locked skin left to draw; nothing is charged");
    return;
  }
  purchasing_ = true;
  drawRoutine_ = startRoutine(RandomizeHoverAnimation());
  unlockRoutine_ = startRoutine(UnlockImages(kDrawSeconds));
  k::write(store, k::TotalCash, cash - kSkinPrice);
  if (auto* gm = game::GameManager::Instance(world()).get())
    if (gm->TotalCash) gm->TotalCash->setText(std::to_string(cash - kSkinPrice));
  world().log().info("PurchasedSkinHere");
  setPurchasable(false);
  game::GameManager::FireBaseEvents(world(), "SkinPurchase_Btn_Click");
}

// A skin the player passed on, in state 2, still counts as drawable; only state 1 is treated as
// owned. Entries marked for pruning or naming a skin outside the shop do not count.
bool SkinSelecter::anySkinToDraw() const {
  for (const HoverAnimData& e : HoverData)
    if (e.hoverValue != 1 && e.SkinValue >= 0 && e.SkinValue < kSkinCount &&
        k::read(world().store(), k::skinUnlock(e.SkinValue)) != 1)
      return true;
  return false;
}

// The pointer leads into HoverData and is invalid after an erase, so callers look the entry up
// again after each wait instead of keeping it. An index out of range gives null.
HoverAnimData* SkinSelecter::drawn() {
  if (RandomIndex < 0 || RandomIndex >= static_cast<int>(HoverData.size())) return nullptr;
  return &HoverData[RandomIndex];
}

void SkinSelecter::setPurchasable(bool on) {
  if (PurchaseBtn) PurchaseBtn->interactable = on;
}

// Each pass hides the old highlight, picks an entry, shows it after 0.3 seconds and holds it for
// 0.2. RandomIndex is left at the last pick, where UnlockImages and grantDrawnSkin read it.
engine::Routine SkinSelecter::RandomizeHoverAnimation() {
  RandomIndex = 0;
  isHoveAnim = false;
  while (true) {
    if (auto* e = drawn()) engine::setActiveIfSet(e->HoverImage, false);
    RandomIndex = world().random().range(0, static_cast<int>(HoverData.size()));
    co_await engine::wait(0.3);
    if (auto* e = drawn()) engine::setActiveIfSet(e->HoverImage, true);
    co_await engine::wait(0.2);
    // The flag is tested after the second pause, so a pass that sees it ends without picking
    // another entry.
    if (isHoveAnim) co_return;
    co_await engine::nextFrame();
  }
}

engine::Routine SkinSelecter::UnlockImages(double seconds) {
  co_await engine::wait(seconds);
  isHoveAnim = true;
  // Starts at 1, so the default skin's hover mark is not touched.
  for (size_t i = 1; i < allskins.size(); ++i) engine::setActiveIfSet(allskins[i].SkinHover, false);
  engine::Ref<engine::GameObject> highlight;
  // A reference of its own keeps the blink on one object across the waits.
  if (auto* e = drawn()) highlight = e->HoverImage;
  engine::setActiveIfSet(highlight, true);
  // The winner blinks: off and on with these pauses, ending hidden.
  static constexpr double kBlink[] = {0.1, 0.1, 0.1, 0.2, 0.1, 0.1, 0.1};
  // Seven pauses give seven toggles from the shown state, so the last one hides the highlight. The
  // blink lasts 0.8 seconds, and with the 0.2 below the grant comes one second after the draw
  // time.
  bool shown = true;
  for (double pause : kBlink) {
    co_await engine::wait(pause);
    shown = !shown;
    engine::setActiveIfSet(highlight, shown);
  }
  engine::setActiveIfSet(highlight, false);
  if (auto* e = drawn()) engine::setActiveIfSet(e->QuestionMark, false);
  co_await engine::wait(0.2);
  grantDrawnSkin();
}

// Ends a purchase both at the normal end of UnlockImages and when the shop is closed early, so it
// repeats the hiding that may already have been done. Both routines are stopped first, which keeps
// the index steady and prevents a second grant.
void SkinSelecter::grantDrawnSkin() {
  purchasing_ = false;
  stopRoutine(drawRoutine_);
  stopRoutine(unlockRoutine_);
  isHoveAnim = true;
  if (HoverAnimData* e = drawn()) {
    engine::setActiveIfSet(e->HoverImage, false);
    engine::setActiveIfSet(e->QuestionMark, false);
    // Marking the entry lets the pruning call below remove it, so it cannot be drawn again. The
    // pointer must not be used after that call.
    e->hoverValue = 1;
    if (e->SkinValue >= 0 && e->SkinValue < kSkinCount)
      k::write(world().store(), k::skinUnlock(e->SkinValue), 1);
    else
      world().log().error("SkinSelecter: a draw entry names skin " + std::to_string(e->SkinValue) +
                          ", which the shop does not have");
  }
  HoverAnimController();
  setPurchasable(true);
}

// HoverAnimController is also started by name through invoke in onEnable, so the two strings must
// stay equal.
void SkinSelecter::reflect(engine::TypeBuilder<SkinSelecter>& b) {
  b.field("OrignalSkinData", &SkinSelecter::OrignalSkinData)
      .field("FlagSkinData", &SkinSelecter::FlagSkinData)
      .field("RainBowSkinData", &SkinSelecter::RainBowSkinData)
      .field("GreenArmySkinData", &SkinSelecter::GreenArmySkinData)
      .field("BlueArmySkinData", &SkinSelecter::BlueArmySkinData)
      .field("WaterMelonSkinData", &SkinSelecter::WaterMelonSkinData)
      .field("YellowSkinData", &SkinSelecter::YellowSkinData)
      .field("PurpleSkinData", &SkinSelecter::PurpleSkinData)
      .field("LastSkinData", &SkinSelecter::LastSkinData)
      .field("allskins", &SkinSelecter::allskins)
      .field("isHoveAnim", &SkinSelecter::isHoveAnim)
      .field("PurchaseBtn", &SkinSelecter::PurchaseBtn)
      .field("SkinImagesIndex", &SkinSelecter::SkinImagesIndex)
      .field("HoverData", &SkinSelecter::HoverData)
      .field("IsDeleted", &SkinSelecter::IsDeleted)
      .field("RandomIndex", &SkinSelecter::RandomIndex)
      .op("CheckAllSkin", &SkinSelecter::CheckAllSkin)
      .op("CheckBtnImages", &SkinSelecter::CheckBtnImages)
      .op("HoverAnimController", &SkinSelecter::HoverAnimController)
      .op("OnClickSelection", &SkinSelecter::OnClickSelection)
      .op("OnClickPurchaseSkin", &SkinSelecter::OnClickPurchaseSkin)
      .op("RandonAnimHover", &SkinSelecter::RandonAnimHover);
}

}  // namespace economy
