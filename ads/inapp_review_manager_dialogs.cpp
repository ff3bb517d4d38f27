/*
 * Runs the two rating dialogs, which both stop game time at start and end in closeDialog. In the
 * Android one a star click stores the rating in index and unlocks the rate button, whose handler
 * then decides by index whether to ask for the store prompt. The iOS one swaps its waiting text
 * for the OK text when a timer runs out.
 */
#include "ads/inapp_review_manager_dialogs.h"

#include <cstdlib>

#include "ads/ad_constants.h"
#include "ads/ad_controller.h"
#include "ads/inapp_review_manager.h"
#include "game/keys/persistent_keys.h"

namespace ads {

namespace {

constexpr const char* kProductName = "Number Run";

// Sets the time scale to 1 whatever it was before the dialog opened.
void closeDialog(engine::Component& dialog) {
  dialog.world().setTimeScale(1);
  dialog.world().destroy(&dialog.gameObject());
}

// A star's name is its number; anything else reads as 0, like a failed parse of a number.
int starNumber(const std::string& name) { return std::atoi(name.c_str()); }

}  // namespace

void NativeAndroidRateDialogListener::start() {
  world().setTimeScale(0);
  // Locked until starsClicked has stored a choice.
  if (rateButton) rateButton->interactable = false;
  if (title) title->setText(std::string("Enjoying ") + kProductName);
}

void NativeAndroidRateDialogListener::starsClicked(std::string starName) {
  index = starNumber(starName);
  // Ratings count from 0: "3" lights images 0 to 3, which is four stars. Empty slots in the list
  // are skipped.
  for (size_t i = 0; i < stars.size(); ++i)
    if (stars[i]) stars[i]->sprite = static_cast<int>(i) <= index ? activeStar : passiveStar;
  if (rateButton) rateButton->interactable = true;
  if (index >= 3 && finalPanel) finalPanel->setActive(true);
}

void NativeAndroidRateDialogListener::rateInStoreClicked() {
  // Three stars or fewer (index 0 to 2) skip the store and only close the dialog.
  if (index >= 3) {
    AdConstants::of(world()).IsAdWasShowing = true;
    if (AdController::instance(world()) && AdController::instance(world())->iapInstance)
      AdController::instance(world())->iapInstance->showRateMenu();
    AdConstants::userHasRatedApp(world());
  }
  laterBtnClicked();
}

void NativeAndroidRateDialogListener::laterBtnClicked() { closeDialog(*this); }

void NativeAndroidRateDialogListener::reflect(engine::TypeBuilder<NativeAndroidRateDialogListener>& b) {
  using N = NativeAndroidRateDialogListener;
  b.field("passiveStar", &N::passiveStar)
      .field("activeStar", &N::activeStar)
      .field("title", &N::title)
      .field("stars", &N::stars)
      .field("finalPanel", &N::finalPanel)
      .field("rateButton", &N::rateButton)
      .field("exitButton", &N::exitButton)
      .field("index", &N::index)
      .op("starsClicked", &N::starsClicked)
      .op("rateInStoreClicked", &N::rateInStoreClicked)
      .op("laterBtnClicked", &N::laterBtnClicked);
}

void IOSRateMenuSupportManager::start() {
  world().setTimeScale(0);
  if (txt_Loading) txt_Loading->gameObject().setActive(true);
  if (txt_Ok) txt_Ok->gameObject().setActive(false);
}

void IOSRateMenuSupportManager::update() {
  // Repeated every frame, so the pause holds even if other code has set the time scale meanwhile.
  world().setTimeScale(0);
  if (timer >= 0) {
    // Unscaled time is needed because scaled time stands still during the pause. From 1.0 at 1.2
    // per second the wait lasts about 0.83 seconds.
    timer -= 1.2f * static_cast<float>(world().time().unscaledDeltaTime);
    // True once only: a negative timer fails the outer test from the next frame on.
    if (timer < 0) {
      if (txt_Loading) txt_Loading->gameObject().setActive(false);
      if (txt_Ok) txt_Ok->gameObject().setActive(true);
    }
  }
}

void IOSRateMenuSupportManager::okButtonCLicked() { closeDialog(*this); }

void IOSRateMenuSupportManager::reflect(engine::TypeBuilder<IOSRateMenuSupportManager>& b) {
  using I = IOSRateMenuSupportManager;
  b.field("txt_Loading", &I::txt_Loading)
      .field("txt_Ok", &I::txt_Ok)
      .field("timer", &I::timer)
      .op("okButtonCLicked", &I::okButtonCLicked);
}

}  // namespace ads
