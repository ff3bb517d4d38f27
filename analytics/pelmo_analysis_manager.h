#pragma once
// The analytics component: starts the analytics service (consent, the asynchronous dependency
// check, crash reports), switches sending on once the service is ready, carries the ad
// impressions, the ad revenue and the game's plain events, and offers the two remote entries of
// the device profile. Events sent before the service is ready are dropped, not queued.
#include <string>
#include <vector>

#include "analytics/analytics_type.h"
#include "analytics/firebase_remote_data.h"
#include "engine/engine.h"
#include "engine/ui/ui_event.h"
#include "services/ad_platform.h"
#include "services/ad_requests.h"
#include "services/analytics_requests.h"

namespace analytics {

class PelmoAnalysisManager : public engine::Component, public services::AnalyticsRequests {
 public:
  static constexpr const char* kTypeName = "PelmoAnalysisManager";
  using AnalyticsType = analytics::AnalyticsType;

  static constexpr engine::InstanceSlot<PelmoAnalysisManager> Instance{};
  // Same, but an empty one is logged as an error.
  static PelmoAnalysisManager* instance(engine::World& world);

  AnalyticsType analyticsType = AnalyticsType::ENGINE;
  std::vector<FirebaseRemoteData> remote_Data;  // further entries a scene may list; nothing reads them
  engine::UiEvent OnFirebaseInitialized;
  engine::UiEvent OnRemoteConfigInitialized;
  bool sendAnalytics = false;  // true once the service start-up succeeded; never false again

  void awake() override;
  void start() override;

  void SendEvent(std::string Log) override;
  void AdAnalysis(services::AdType type);
  void AdAnalysis(services::BannerAdTypes type);
  void AdAnalysis(const std::string& adType);
  void PaidAdAnalytics(const std::string& adFormat, const services::AdRevenue& revenue);
  void setAdValue(const std::string& str, const std::string& val);
  std::string getAdValue(const std::string& str);
  void FetchFireBase();
  void OnFetchAdsSettings(FirebaseRemoteData& data);
  void OnFetchLowEndDevicesSettings(FirebaseRemoteData& data);
  void SetupPluginRemoteData();

  // Runs f once the start-up has finished (at once when it has): how the ad controller waits for
  // the service before starting the ad SDK.
  void whenInitialized(std::function<void()> f);
  bool initialized() const { return initialized_; }
  // The prepared entries, or null before SetupPluginRemoteData made them.
  FirebaseRemoteData* remoteAdsSettings() { return hasRemoteEntries_ ? &remote_adsSettings : nullptr; }
  FirebaseRemoteData* remoteLowEndDevices() { return hasRemoteEntries_ ? &remote_LowEndDevices : nullptr; }

  static void reflect(engine::TypeBuilder<PelmoAnalysisManager>& b);

 private:
  engine::Routine startService();
  FirebaseRemoteData makeEntry(const std::string& name, const std::string& json,
                               void (PelmoAnalysisManager::*handler)(FirebaseRemoteData&));
  void offer(FirebaseRemoteData& entry);

  FirebaseRemoteData remote_adsSettings;
  FirebaseRemoteData remote_LowEndDevices;
  bool hasRemoteEntries_ = false;
  bool initialized_ = false;
};

}  // namespace analytics
