/*
 * Ad and consent calls are answered through world.after, with results taken from the struct's
 * settings. Most settings are read when the answer falls due, so changing one in between changes
 * the answer; presentError is read at the call. The consent form and the app-open ad are dialogs
 * that a button or a timer closes through the same closure, and each app-open step is added to
 * appOpen.
 */
#include "services/mobile_ads_platform.h"

#include "engine/engine.h"
#include "services/stand_in_dialog.h"

namespace services {

namespace {

// 2026-01-01T00:00:00Z: a fixed start keeps a seeded run the same on every day.
constexpr double kClockStart = 1767225600.0;

}  // namespace

double MobileAdsPlatform::utcNow(const engine::World& world) const {
  // Ten seconds into a run with a clockSkew of 3600 this gives 1767225600 + 10 + 3600 =
  // 1767229210.
  return kClockStart + world.time().unscaledTime + clockSkew;
}

void MobileAdsPlatform::initialise(engine::World& world, std::function<void(const std::vector<AdapterState>*)> done) {
  ++initialisations;
  // The callback gets a pointer to the member list, not a copy, or null when no status is to be
  // given.
  world.after(answerSeconds, [this, done] { done(initAnswersWithStatus ? &adapters : nullptr); });
}

void MobileAdsPlatform::updateConsentInfo(engine::World& world, std::function<void(const Error&)> done) {
  world.after(answerSeconds, [this, done] { done(updateError); });
}

void MobileAdsPlatform::loadConsentForm(engine::World& world, std::function<void(const Error&)> done) {
  world.after(answerSeconds, [this, done] { done(loadError); });
}

void MobileAdsPlatform::showConsentForm(engine::World& world, std::function<void(const Error&)> dismissed) {
  ++formsShown;
  // The button needs the closure before the dialog exists, so the closure holds a shared, still
  // empty reference that is filled once openDialog returns.
  auto form = std::make_shared<engine::Ref<engine::GameObject>>();
  auto answer = [this, &world, form, dismissed] {
    world.destroy(form->get());
    // The status changes before the callback runs, so the callback already sees "Obtained"; with a
    // dismissError it keeps its old value.
    if (!dismissError) consentStatus = "Obtained";
    dismissed(dismissError);
  };
  DialogContent content;
  content.name = "ConsentForm";
  content.title = "Your privacy";
  content.body = "Number Run and its ad partners use data from this device to show ads and measure them.";
  content.buttons = {{"Consent", "Consent", answer}};
  *form = openDialog(world, content);
  world.after(formSeconds, answer, form->get());
}

void MobileAdsPlatform::loadAppOpenAd(engine::World& world, int tier, const std::string& unitId,
                                      std::function<void(std::shared_ptr<AppOpenAd>, const Error&)> done) {
  appOpen.push_back({"load", tier, world.time().time});
  world.after(answerSeconds, [this, &world, tier, unitId, done] {
    // Tiers count from 1: tier 1 reads tierErrors[0], and with three entries tiers 0 and 4 fail
    // with "no such tier".
    Error error =
        tier >= 1 && tier <= static_cast<int>(tierErrors.size()) ? tierErrors[tier - 1] : Error("no such tier");
    appOpen.push_back({error ? "failed" : "loaded", tier, world.time().time});
    if (error) {
      done(nullptr, error);
      return;
    }
    auto ad = std::make_shared<AppOpenAd>();
    ad->unitId = unitId;
    done(ad, std::nullopt);
  });
}

void MobileAdsPlatform::showAppOpenAd(engine::World& world, const std::shared_ptr<AppOpenAd>& ad, int tier) {
  if (presentError) {
    appOpen.push_back({"presentFailed", tier, world.time().time});
    // Copying the message now keeps a later change of presentError from altering this answer.
    std::string message = *presentError;
    world.after(0, [ad, message] {
      if (ad->failedToPresent) ad->failedToPresent(message);
    });
    return;
  }
  appOpen.push_back({"shown", tier, world.time().time});
  auto screen = std::make_shared<engine::Ref<engine::GameObject>>();
  // Capturing the shared pointer keeps the ad alive until its dialog closes, even if the caller
  // lets go of it.
  auto close = [this, &world, ad, screen, tier] {
    world.destroy(screen->get());
    appOpen.push_back({"dismissed", tier, world.time().time});
    if (ad->closed) ad->closed();
  };
  DialogContent content;
  content.name = "AppOpenAd";
  content.title = "Test ad";
  content.body = "An app-open test ad\n" + ad->unitId;
  content.buttons = {{"Close", "Close", close}};
  *screen = openDialog(world, content);
  // The events are tied to the screen object, as is the closing timer below, so neither outlives
  // the dialog.
  world.after(
      0,
      [ad] {
        if (ad->opened) ad->opened();
        if (ad->impression) ad->impression();
        if (ad->paid) ad->paid("USD", 1200);
      },
      screen->get());
  world.after(adSeconds, close, screen->get());
}

}  // namespace services
