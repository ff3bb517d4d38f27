/*
 * Runs the rate dialog from sweep to close. Enabling it hides the buttons and stars and starts the
 * sweep; a star tap refills the row and stores the rating in lastRate, and a frame later Rate
 * picks the follow-up button. The closing buttons report an event and hide the dialog, so the next
 * enable begins the sweep afresh.
 */
#include "ui/rate_script.h"

#include "engine/anim/animator.h"
#include "engine/ui/image.h"
#include "game/keys/persistent_keys.h"
#include "game/manager/game_manager.h"
#include "ui/store_page.h"

namespace ui {

void RateScript::onEnable() {
  setActiveIfSet(NothanksBtn, false);
  setActiveIfSet(ThanksBtn, false);
  setActiveIfSet(RateBtn, false);
  for (auto& star : allStars) {
    if (!star) continue;
    star->setActive(false);
    // The animator stays off while the star is hidden; StarsAnim turns it on as the star appears.
    if (auto* anim = star->getComponent<engine::Animator>()) anim->setEnabled(false);
  }
  startRoutine(StarsAnim());
}

engine::Routine RateScript::StarsAnim() {
  for (auto& star : allStars) {
    // The wait comes before the null test, so an empty slot keeps its beat. Five slots take 5 x
    // 0.1667, about 0.83 s.
    co_await engine::wait(kStarStep);
    if (!star) continue;
    star->setActive(true);
    if (auto* anim = star->getComponent<engine::Animator>()) anim->setEnabled(true);
  }
  co_await engine::wait(kClearDelay);
  for (auto& star : allStars) {
    if (!star) continue;
    star->setActive(false);
    if (auto* anim = star->getComponent<engine::Animator>()) anim->setEnabled(false);
  }
}

void RateScript::ActiveBtn() { setActiveIfSet(NothanksBtn, true); }

void RateScript::showStar(engine::GameObject& star, bool on, bool image) {
  star.setActive(on);
  if (image)
    if (auto* img = star.getComponent<engine::Image>()) img->setEnabled(on);
}

void RateScript::fill(int n, bool images) {
  // The whole row is cleared first, so a lower second tap drops the stars above it.
  for (auto& star : allStars)
    if (star) showStar(*star, false, images);
  // n is zero-based and inclusive: 2 lights three stars, and a value past the row stops at its
  // end.
  for (int i = 0; i <= n && i < static_cast<int>(allStars.size()); ++i) {
    if (!allStars[static_cast<size_t>(i)]) continue;
    showStar(*allStars[static_cast<size_t>(i)], true, images);
    world().log().info("AllStar");
  }
}

void RateScript::OnclickStar(int n) {
  fill(n, false);
  lastRate = n;
  startRoutine(rateNextFrame());
}

void RateScript::OnClickYellowStar(int n) {
  fill(n, true);
  lastRate = n;
  startRoutine(rateNextFrame());
}

engine::Routine RateScript::rateNextFrame() {
  // Rate reads lastRate when it runs, so of two taps in one frame the later one decides.
  co_await engine::nextFrame();
  Rate();
}

void RateScript::Rate() {
  // Any rating, high or low, counts as done, before a follow-up button is pressed.
  game::keys::write(world().store(), game::keys::RateDone, 1);
  // Above 2 means four or five stars; 2 is three stars and gets the thank-you.
  if (lastRate > 2) {
    setActiveIfSet(RateBtn, true);
    setActiveIfSet(ThanksBtn, false);
    world().log().info("RateaboveThree");
  } else {
    setActiveIfSet(ThanksBtn, true);
    setActiveIfSet(RateBtn, false);
    setActiveIfSet(NothanksBtn, false);
    world().log().info("RateUnderThree");
  }
}

void RateScript::close(const char* event) {
  game::GameManager::FireBaseEvents(world(), event);
  gameObject().setActive(false);
}

void RateScript::OnClickNoThanks() { close("ClickOnRatePannel_NoThanks_Button"); }

void RateScript::OnClickThanksBtn() { close("ClickOnRatePannel_Thanks_Button_RateUdeThree"); }

void RateScript::OnClickRate() {
  world().log().info("RateGoOnStore");
  const std::string address = storePageAddress(world());
  // With no address the store is skipped, but the event is still sent and the dialog still closes.
  if (!address.empty()) world().urlOpener().openUrl(address);
  close("ClickOn_Rate_Button");
}

void RateScript::reflect(engine::TypeBuilder<RateScript>& b) {
  b.field("allStars", &RateScript::allStars)
      .field("lastRate", &RateScript::lastRate)
      .field("NothanksBtn", &RateScript::NothanksBtn)
      .field("ThanksBtn", &RateScript::ThanksBtn)
      .field("RateBtn", &RateScript::RateBtn)
      .op("ActiveBtn", &RateScript::ActiveBtn)
      .op("OnclickStar", &RateScript::OnclickStar)
      .op("OnClickYellowStar", &RateScript::OnClickYellowStar)
      .op("Rate", &RateScript::Rate)
      .op("OnClickNoThanks", &RateScript::OnClickNoThanks)
      .op("OnClickThanksBtn", &RateScript::OnClickThanksBtn)
      .op("OnClickRate", &RateScript::OnClickRate);
}

}  // namespace ui
