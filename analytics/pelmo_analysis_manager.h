#pragma once
// The analytics component as game code sees it: one event sink that drops events until the
// analytics service has reported itself ready.
#include <string>

#include "engine/engine.h"
#include "engine/ui/ui_event.h"
#include "services/analytics_requests.h"

namespace analytics {

class PelmoAnalysisManager : public engine::Component, public services::AnalyticsRequests {
 public:
  static constexpr const char* kTypeName = "PelmoAnalysisManager";

  static constexpr engine::InstanceSlot<PelmoAnalysisManager> Instance{};
  // Same, but an empty one is logged as an error.
  static PelmoAnalysisManager* instance(engine::World& world);

  bool sendAnalytics = false;  // true once the service start-up succeeded
  engine::UiEvent OnFirebaseInitialized;

  void awake() override;
  void start() override;

  void SendEvent(std::string Log) override;

  static void reflect(engine::TypeBuilder<PelmoAnalysisManager>& b);

 private:
  engine::Routine startService();
};

}  // namespace analytics
