#pragma once
// The start-up scene's consent step: initialises the second ads service, shows the consent form
// until it has been completed once, then opens the next scene in the build order. Every error is
// logged and the step still goes on, so the player is never held here.
#include <string>
#include <vector>

#include "engine/engine.h"
#include "services/mobile_ads_platform.h"

namespace ads {

class GoogleAppTracking : public engine::Component {
 public:
  static constexpr const char* kTypeName = "GoogleAppTracking";

  bool shouldShowAppTracking = true;
  bool isInitialized = false;
  std::string debugGeography = "disabled";
  bool tagForUnderAgeOfConsent = false;
  std::vector<std::string> testDeviceIds{"SIMULATOR", "5C3E6A1F0B9D4E27A8C1F03B6D2E9A47"};

  void awake() override;
  void ResetConsentInformation();

  static void reflect(engine::TypeBuilder<GoogleAppTracking>& b);

 private:
  services::MobileAdsPlatform& sdk();
  void sdkAnswered(const std::vector<services::AdapterState>* status);
  void updateConsent();
  void loadForm();
  void showForm();
  void GoToNextScene();
};

}  // namespace ads
