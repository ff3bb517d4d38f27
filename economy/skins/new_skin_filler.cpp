/*
 * Moves the stored progress towards the next skin by one half per showing and animates that step.
 * Enabling prepares the unlock keys and picks the skin, start stores the new progress, and update
 * grows the picture while a routine counts the percentage. A full picture brings up the choice
 * buttons, and passing hands control back to the game manager. The unlock keys hold 0 for a skin
 * not yet offered to the end, 1 for an owned one and 2 for one the player passed on. If no skin is
 * left to offer, the panel hands back at once and start and update do nothing.
 */
#include "economy/skins/new_skin_filler.h"

#include <algorithm>
#include <string>

#include "economy/popups/spiral_turn.h"
#include "economy/skins/skin_keys.h"
#include "game/keys/persistent_keys.h"
#include "game/manager/game_manager.h"
#include "game/manager/rewarded_request.h"
#include "player/float_text.h"
#include "services/ad_requests.h"

namespace economy {

namespace k = game::keys;

namespace {

bool validSkin(int index) { return index >= 1 && index <= 8; }

// The stored progress is 0, 0.5 or 1; anything else (a damaged store) starts the skin over.
float storedFill(engine::World& world) {
  // Exact comparison works here because 0, 0.5 and 1 are all represented exactly as floats.
  const float v = k::read(world.store(), k::FillValue);
  if (v == 0.f || v == 0.5f || v == 1.f) return v;
  world.log().warning("NewSkinFiller: the stored skin progress " + player::floatText(v) +
                      " is not 0, 0.5 or 1; it starts again from 0");
  return 0.f;
}

}  // namespace

// SetPrefs makes the seeding of the unlock keys a one-time step. IsLock runs on every enable,
// after the seeding, since it reads those keys.
void NewSkinFiller::onEnable() {
  auto& store = world().store();
  if (k::read(store, k::SetPrefs) == 0) {
    k::write(store, k::SetPrefs, 1);
    SkinArray();
  }
  IsLock();
}

void NewSkinFiller::SkinArray() {
  auto& store = world().store();
  for (int n = 1; n <= 8; ++n) {
    const k::IntKey key = k::skinUnlock(n);
    // A key that already exists keeps its value, so seeding does not lock a skin again.
    if (store.hasKey(key.name)) continue;
    k::write(store, key, 0);
    world().log().info("SeTPrefs" + std::to_string(k::read(store, key)));
  }
}

// Skins at 0 come first, in order; those at 2 are considered only when no 0 was found. With states
// 1, 2, 0 for skins 1 to 3, skin 3 is chosen, and skin 2 gets its turn once no skin is left at 0.
// If neither pass finds one, an index still at its initial 0 fails validSkin and ends the panel.
void NewSkinFiller::IsLock() {
  auto& store = world().store();
  for (int n = 1; n <= 8; ++n)
    if (k::read(store, k::skinUnlock(n)) == 0) {
      SkinUnlockIndex = n;
      IsUnlockLockGetInFirst = true;
      break;
    }
  if (!IsUnlockLockGetInFirst)
    for (int n = 1; n <= 8; ++n)
      if (k::read(store, k::skinUnlock(n)) == 2) {
        SkinUnlockIndex = n;
        world().log().info("CheckUnlockInSecondLoop" + std::to_string(n));
        break;
      }
  if (!validSkin(SkinUnlockIndex)) {
    IsUnlockAll = true;
    handBack();
  }
}

// A stored 0 becomes 0.5 and counts to 50; a stored 0.5 becomes 1, starts the picture half full
// and counts to 100. A stored 1 means the last skin was already filled, so it wraps to 0 and this
// showing stores 0.5. The step is saved before the animation, so leaving early does not lose it.
void NewSkinFiller::start() {
  if (IsUnlockAll) return;
  auto& store = world().store();
  float fill = storedFill(world());
  if (fill == 1.f) fill = 0.f;
  k::write(store, k::FillValue, fill + 0.5f);
  FillValue = k::read(store, k::FillValue);
  if (FillValue == 0.5f) {
    endValue = 50;
  } else {
    currentFillAmount = 0.5f;
    endValue = 100;
    engine::setActiveIfSet(ContinueBtn, false);
  }
  duration = 2;
  startRoutine(AnimateNumberCount());
}

// Interpolates over elapsed game time and truncates to whole percents: from 0 to 50 in 2 seconds,
// the text reads 25% after 1 second.
engine::Routine NewSkinFiller::AnimateNumberCount() {
  double elapsed = 0;
  while (elapsed < duration) {
    const double t = std::clamp(elapsed / duration, 0.0, 1.0);
    UpdateTextValue(static_cast<int>(startValue + (endValue - startValue) * t));
    co_await engine::nextFrame();
    elapsed += world().time().deltaTime;
  }
  // The loop ends without a pass at the full duration, so the exact end value has to be written
  // here.
  UpdateTextValue(endValue);
}

void NewSkinFiller::update() {
  if (IsUnlockAll) return;
  advanceFill();
  if (spiralImage && spiralImage->activeInHierarchy()) turnSpiral(spiralImage.get(), world().time().dt());
}

// The target starts at 0, so the first call raises it to the stored progress and the growth
// begins. At a speed of 0.5 a half step takes about one second. Once the picture catches up, the
// completion branch runs a single time, guarded by isFillComplete, and only a full picture
// schedules the buttons.
void NewSkinFiller::advanceFill() {
  if (currentFillAmount >= targetFillAmount) targetFillAmount = FillValue;
  if (currentFillAmount == targetFillAmount && !isFillComplete) {
    isFillComplete = true;
    if (currentFillAmount == 1.f) {
      invoke("ShowBtns", 1);
      engine::setActiveIfSet(spiralImage, true);
      IsCurrentSkinUnlock = true;
    }
    world().log().info("FillCompleteElseCondition" + std::to_string(currentFillAmount));
  }
  if (targetFillAmount > currentFillAmount) {
    // Clamping to the target makes the two values exactly equal at the end, which the equality
    // test above relies on.
    currentFillAmount = std::min(targetFillAmount, std::max(0.f, currentFillAmount + fillSpeed * world().time().dt()));
    const size_t slot = static_cast<size_t>(SkinUnlockIndex - 1);
    if (validSkin(SkinUnlockIndex) && slot < allFillImages.size() && allFillImages[slot])
      allFillImages[slot]->setFillAmount(currentFillAmount);
  }
}

void NewSkinFiller::ShowBtns() { engine::setActiveIfSet(Select_btns, true); }

// The video is requested only when the ad service exists, but the click event is sent either way.
void NewSkinFiller::onclickrewGetskin() {
  if (services::adRequests(world())) game::requestRewarded(world(), game::GameManager::session(world()).IsSkinSet);
  game::GameManager::FireBaseEvents(world(), "RewardedBtnToUnlockSkinOnImagefill");
}

// Unlocks and selects the skin, then clears the progress so that the next showing begins a new
// skin at one half.
void NewSkinFiller::SkinRewardSuccess() {
  auto& store = world().store();
  k::write(store, k::skinUnlock(SkinUnlockIndex), 1);
  if (validSkin(SkinUnlockIndex)) writeSkinSelection(store, SkinUnlockIndex);
  k::write(store, k::FillValue, 0.f);
}

// The short delay leaves the button animation time to play before the panel is handed back.
void NewSkinFiller::OnclickNoThanks() {
  if (Click_Nothanks) Click_Nothanks->play("Click_Nothanks");
  invoke("No_Thanks", 0.3);
}

// Passing before the picture is full leaves the unlock key alone, so the same skin goes on filling
// next time. Passing at full stores 2, which puts this skin behind those still at 0.
void NewSkinFiller::No_Thanks() {
  if (currentFillAmount != 1.f) {
    handBack();
    return;
  }
  world().log().info("CheckUnlockHere");
  k::write(world().store(), k::skinUnlock(SkinUnlockIndex), 2);
  handBack();
  if (IsCurrentSkinUnlock) world().log().info("SkinUnlockEdButNotGet");
}

// Writes the unlock key alone; the selection and the stored progress stay as they were, unlike in
// SkinRewardSuccess.
void NewSkinFiller::GaveReward() { k::write(world().store(), k::skinUnlock(SkinUnlockIndex), 1); }

void NewSkinFiller::UpdateTextValue(int value) {
  if (text) text->setText(std::to_string(value) + "%");
}

void NewSkinFiller::handBack() {
  if (auto* gm = game::GameManager::Instance(world()).get())
    gm->OnCompleteSkinFiller(0);
  else
    world().log().error("NewSkinFiller: no game manager to hand the completion back to");
}

// ShowBtns and No_Thanks are also passed to invoke as strings, so a rename has to change both
// places.
void NewSkinFiller::reflect(engine::TypeBuilder<NewSkinFiller>& b) {
  b.field("allFillImages", &NewSkinFiller::allFillImages)
      .field("text", &NewSkinFiller::text)
      .field("fillSpeed", &NewSkinFiller::fillSpeed)
      .field("targetFillAmount", &NewSkinFiller::targetFillAmount)
      .field("currentFillAmount", &NewSkinFiller::currentFillAmount)
      .field("isFillComplete", &NewSkinFiller::isFillComplete)
      .field("Select_btns", &NewSkinFiller::Select_btns)
      .field("spiralImage", &NewSkinFiller::spiralImage)
      .field("SkinUnlockIndex", &NewSkinFiller::SkinUnlockIndex)
      .field("IsUnlockAll", &NewSkinFiller::IsUnlockAll)
      .field("IsCurrentSkinUnlock", &NewSkinFiller::IsCurrentSkinUnlock)
      .field("FillValue", &NewSkinFiller::FillValue)
      .field("Click_Nothanks", &NewSkinFiller::Click_Nothanks)
      .field("IsUnlockLockGetInFirst", &NewSkinFiller::IsUnlockLockGetInFirst)
      .field("startValue", &NewSkinFiller::startValue)
      .field("endValue", &NewSkinFiller::endValue)
      .field("duration", &NewSkinFiller::duration)
      .field("ContinueBtn", &NewSkinFiller::ContinueBtn)
      .op("SkinArray", &NewSkinFiller::SkinArray)
      .op("IsLock", &NewSkinFiller::IsLock)
      .op("ShowBtns", &NewSkinFiller::ShowBtns)
      .op("onclickrewGetskin", &NewSkinFiller::onclickrewGetskin)
      .op("SkinRewardSuccess", &NewSkinFiller::SkinRewardSuccess)
      .op("OnclickNoThanks", &NewSkinFiller::OnclickNoThanks)
      .op("No_Thanks", &NewSkinFiller::No_Thanks)
      .op("GaveReward", &NewSkinFiller::GaveReward)
      .op("UpdateTextValue", &NewSkinFiller::UpdateTextValue);
}

}  // namespace economy
