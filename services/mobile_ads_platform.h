#pragma once
// The second ads service stand-in (app-open ads) with its consent service: how initialisation,
// the consent update, the consent form and each app-open load answer, and a record of the
// app-open ads for scenarios and tests. Answers arrive on later frames; the consent form and an
// app-open ad are dialogs on screen that answer themselves after a while when nobody taps them.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class World;
}

namespace services {

struct AdapterState {
  std::string name;
  std::string state;  // "Ready" or "NotReady"
};

// A loaded app-open ad and the events it raises while shown.
struct AppOpenAd {
  std::string unitId;
  std::function<void()> closed;
  std::function<void(const std::string& message)> failedToPresent;
  std::function<void()> opened;
  std::function<void()> impression;
  std::function<void(const std::string& currency, long long value)> paid;
};

struct AppOpenRecord {
  std::string event;  // "load", "loaded", "failed", "shown", "dismissed", "presentFailed"
  int tier;
  double time;
};

using Error = std::optional<std::string>;  // empty: it worked

struct MobileAdsPlatform {
  // ---- initialisation ----
  bool initAnswersWithStatus = true;
  std::vector<AdapterState> adapters = {{"GADMobileAds", "Ready"}};
  double answerSeconds = 0;  // initialisation and consent answers come on the next frame
  // ---- consent ----
  Error updateError;
  std::string consentStatus = "Required";
  Error loadError;  // an empty message reads as "unknown error"
  Error dismissError;
  double formSeconds = 0.25;  // the form answers itself after this long (keeps start-up quick)
  // ---- app-open ads ----
  std::vector<Error> tierErrors = {std::nullopt, std::nullopt, std::nullopt};
  Error presentError;
  double adSeconds = 3.0;  // an app-open ad closes itself after this long
  double clockSkew = 0;    // seconds added to the UTC clock, to age a loaded ad

  // ---- what happened ----
  bool pauseOnBackground = true;
  bool mainThreadEvents = false;
  std::vector<std::string> testDevices;
  int initialisations = 0;
  int formsShown = 0;
  std::vector<AppOpenRecord> appOpen;

  // Seconds since 1970 (UTC), moving with real time from a fixed start so runs repeat.
  double utcNow(const engine::World& world) const;

  void initialise(engine::World& world, std::function<void(const std::vector<AdapterState>* status)> done);
  void updateConsentInfo(engine::World& world, std::function<void(const Error&)> done);
  void loadConsentForm(engine::World& world, std::function<void(const Error&)> done);
  void showConsentForm(engine::World& world, std::function<void(const Error&)> dismissed);
  void resetConsent() { consentStatus = "Unknown"; }
  void loadAppOpenAd(engine::World& world, int tier, const std::string& unitId,
                     std::function<void(std::shared_ptr<AppOpenAd>, const Error&)> done);
  void showAppOpenAd(engine::World& world, const std::shared_ptr<AppOpenAd>& ad, int tier);
};

}  // namespace services
