/*
 * Runs the consent step as a chain of asynchronous calls, each begun from the previous one's
 * answer: initialise, update the consent information, load the form, show it. An error, a form
 * completed earlier or a disabled switch leaves the chain early. Each of these exits, like the
 * normal end, goes through GoToNextScene, which sets the mediation flags before it changes scene.
 * A new step therefore needs exactly one way onward for each outcome, or the player stays in this
 * scene.
 */
#include "ads/consent_flow.h"

#include "ads/consent_constants.h"
#include "services/ad_platform.h"
#include "services/analytics_consent.h"
#include "services/service_of.h"

namespace ads {

namespace {

// Every answer comes back through a handle, so a flow whose scene went meanwhile stops quietly.
template <class F>
auto guarded(GoogleAppTracking* self, F f) {
  engine::Ref<GoogleAppTracking> ref(self);
  return [ref, f](auto&&... args) {
    if (ref) f(*ref, args...);
  };
}

}  // namespace

services::MobileAdsPlatform& GoogleAppTracking::sdk() {
  return services::serviceOf<services::MobileAdsPlatform>(world());
}

void GoogleAppTracking::awake() {
  // A component already marked initialised skips both the SDK start and the form.
  if (isInitialized) {
    GoToNextScene();
    return;
  }
  auto& ads = sdk();
  // These options are written before initialise is called, so they are in place when it runs.
  ads.pauseOnBackground = false;
  ads.mainThreadEvents = true;
  ads.testDevices = testDeviceIds;
  world().log().info("Google Mobile Ads Initializing.");
  ads.initialise(world(), guarded(this, [](GoogleAppTracking& g, const std::vector<services::AdapterState>* status) {
                   g.sdkAnswered(status);
                 }));
}

void GoogleAppTracking::sdkAnswered(const std::vector<services::AdapterState>* status) {
  // Null means failure and leaves isInitialized false. An empty list is a success without
  // adapters: the loop logs nothing and the flow continues.
  if (!status) {
    world().log().error("Google Mobile Ads initialization failed.");
    GoToNextScene();
    return;
  }
  for (const auto& a : *status) world().log().info("Adapter " + a.name + " is " + a.state);
  world().log().info("Google Mobile Ads initialization complete.");
  isInitialized = true;
  // The form is reached only with the switch on and a stored value other than 1; a stored 1 goes
  // straight to the next scene.
  if (!shouldShowAppTracking || GoogleAppTrackingConstants::hasShownGpAppTrackiing(world().store())) {
    GoToNextScene();
    return;
  }
  updateConsent();
}

// The form is requested inside the success branch of the answer, not after the call, because the
// call's result is known only there.
void GoogleAppTracking::updateConsent() {
  world().log().info("Updating consent information.");
  sdk().updateConsentInfo(world(), guarded(this, [](GoogleAppTracking& g, const services::Error& error) {
                            if (error) {
                              g.world().log().error("Failed to update consent information with error: " + *error);
                              g.GoToNextScene();
                              return;
                            }
                            g.world().log().info("Consent information updated to " + g.sdk().consentStatus +
                                                 ". You may load the consent form.");
                            g.loadForm();
                          }));
}

void GoogleAppTracking::loadForm() {
  world().log().info("Loading consent form.");
  sdk().loadConsentForm(world(), guarded(this, [](GoogleAppTracking& g, const services::Error& error) {
                          if (error) {
                            // The presence of an error decides the branch, not its text, so an
                            // error with an empty message still ends the step and is logged as
                            // "unknown error".
                            g.world().log().error("Failed to load consent form with error: " +
                                                  (error->empty() ? std::string("unknown error") : *error));
                            g.GoToNextScene();
                            return;
                          }
                          g.world().log().info("Consent form is loaded and is ready to show.");
                          g.showForm();
                        }));
}

// Completion is stored only when the form reports no error. After a failure the stored value is
// untouched, so a later launch that has no 1 stored tries the form again.
void GoogleAppTracking::showForm() {
  sdk().showConsentForm(world(), guarded(this, [](GoogleAppTracking& g, const services::Error& error) {
                          if (error) {
                            g.world().log().error("Failed to show consent form with error: " + *error);
                          } else {
                            services::serviceOf<services::AnalyticsConsent>(g.world()).grantAll();
                            GoogleAppTrackingConstants::setAppTracking(g.world().store(), true);
                          }
                          // Placed after both branches, so a failed form moves on just as a
                          // completed one does.
                          g.GoToNextScene();
                        }));
}

void GoogleAppTracking::GoToNextScene() {
  // The ad-mediation SDK hears the same answer the ad controller gives it at its creation.
  auto& mediation = services::serviceOf<services::AdPlatform>(world());
  mediation.userConsent = true;
  mediation.doNotSell = false;
  // The next scene is found by position: from build index 0 this loads index 1. The consent scene
  // therefore needs a successor in the build order, and reordering scenes changes where the player
  // lands.
  world().loadScene(world().activeScene().buildIndex() + 1);
}

void GoogleAppTracking::ResetConsentInformation() {
  sdk().resetConsent();
  world().log().info("Consent information has been reset.");
}

void GoogleAppTracking::reflect(engine::TypeBuilder<GoogleAppTracking>& b) {
  using G = GoogleAppTracking;
  b.field("shouldShowAppTracking", &G::shouldShowAppTracking)
      .field("isInitialized", &G::isInitialized)
      .field("debugGeography", &G::debugGeography)
      .field("tagForUnderAgeOfConsent", &G::tagForUnderAgeOfConsent)
      .field("testDeviceIds", &G::testDeviceIds)
      .op("ResetConsentInformation", &G::ResetConsentInformation)
      .op("GoToNextScene", &G::GoToNextScene);
}

}  // namespace ads
