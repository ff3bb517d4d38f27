#include "analytics/pelmo_analysis_manager.h"

#include "engine/ui/ui_event.h"
#include "services/analytics_platform.h"
#include "services/service_of.h"

namespace analytics {

using services::AnalyticsPlatform;
using services::serviceOf;

PelmoAnalysisManager* PelmoAnalysisManager::instance(engine::World& world) {
  if (!Instance(world))
    world.log().error(
        "PelmoAnalysisManager instance is null. Make sure the instance is initialized before accessing it.");
  return Instance(world).get();
}

void PelmoAnalysisManager::awake() {
  if (!engine::claimInstance(Instance(world()), this)) {
    world().destroy(&gameObject());
    return;
  }
  // Long-lived like the ad controller: the service starts once per launch.
  world().dontDestroyOnLoad(gameObject());
  // Game code reaches the registered manager through the world's analytics requests.
  world().services().obtain<services::AnalyticsRequestsSource>().current =
      [&w = world()]() -> services::AnalyticsRequests* { return Instance(w).get(); };
}

void PelmoAnalysisManager::start() { startRoutine(startService()); }

engine::Routine PelmoAnalysisManager::startService() {
  world().log().info("Checking Dependencies");
  // The dependency check answers asynchronously; the stand-in answers on the next frame.
  co_await engine::nextFrame();
  if (serviceOf<AnalyticsPlatform>(world()).dependenciesAvailable) {
    sendAnalytics = true;
    world().log().info("===========> Analytics Service Initialized Successfully <===========");
  } else {
    world().log().info("===========> Analytics Service Initialization Failed <===========");
  }
  engine::invokeUiEvent(*this, "OnFirebaseInitialized", OnFirebaseInitialized);
}

void PelmoAnalysisManager::SendEvent(std::string Log) {
  if (!sendAnalytics) return;
  serviceOf<AnalyticsPlatform>(world()).events.push_back({Log, nlohmann::json::object(), world().time().time});
  world().log().info("FirebaseInitizeEventsTrue");
}

void PelmoAnalysisManager::reflect(engine::TypeBuilder<PelmoAnalysisManager>& b) {
  b.field("sendAnalytics", &PelmoAnalysisManager::sendAnalytics)
      .field("OnFirebaseInitialized", &PelmoAnalysisManager::OnFirebaseInitialized)
      .op("SendEvent", &PelmoAnalysisManager::SendEvent);
}

}  // namespace analytics
