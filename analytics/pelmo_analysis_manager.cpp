/*
 * Starts the analytics service, sends events while sendAnalytics is set, and offers two remote
 * settings entries for fetching. awake claims the single instance and publishes it to the other
 * services; start then launches startService, whose answer can open the sending gate, and builds
 * the entries. A fetched text travels from the remote-config callback into its entry, through
 * onFetched to a handler, and for the device settings on into the neighbouring component's
 * deviceSettingsJson field.
 */
#include "analytics/pelmo_analysis_manager.h"

#include <exception>

#include "analytics/ad_impression_names.h"
#include "game/keys/persistent_keys.h"
#include "services/analytics_consent.h"
#include "services/analytics_platform.h"
#include "services/console_colour.h"
#include "services/remote_config.h"
#include "services/service_of.h"

namespace analytics {

using services::AnalyticsPlatform;
using services::serviceOf;

namespace {

// The device-settings component beside this one: the one whose reflected fields name the settings
// holder ("_adsSettings") and take the profile text ("deviceSettingsJson"). Only its reflected
// fields are used, so the events do not depend on how the profile is read.
engine::Component* deviceSettingsOn(engine::GameObject& go) {
  // The first component with both fields wins. The pointer is borrowed from the game object, which
  // owns the component.
  for (auto& c : go.components())
    if (c->typeInfo().field("_adsSettings") && c->typeInfo().field("deviceSettingsJson")) return c.get();
  return nullptr;
}

// The JSON text of a reflected field of the settings holder the device-settings component names.
std::string holderText(engine::Component& holder, const char* field) {
  const engine::FieldInfo* f = holder.typeInfo().field(field);
  if (!f) return {};
  nlohmann::json value = f->get(holder);
  // A string is returned as it stands, because dump() would wrap it in quotes. Other values become
  // JSON text, and a missing field or null gives an empty string, which SetupPluginRemoteData logs
  // as a formatting error.
  if (value.is_string()) return value.get<std::string>();
  return value.is_null() ? std::string() : value.dump();
}

}  // namespace

// Logs an error and returns null when no instance exists, so callers must test the result.
PelmoAnalysisManager* PelmoAnalysisManager::instance(engine::World& world) {
  if (!Instance(world))
    world.log().error(
        "PelmoAnalysisManager instance is null. Make sure the instance is initialized before accessing it.");
  return Instance(world).get();
}

void PelmoAnalysisManager::awake() {
  // When the slot cannot be claimed, the whole game object goes, not just this component. The
  // early return keeps this one from being marked long-lived or published as the request source.
  if (!engine::claimInstance(Instance(world()), this)) {
    world().destroy(&gameObject());
    return;
  }
  // Long-lived like the ad controller: the service starts once per launch.
  world().dontDestroyOnLoad(gameObject());
  // The lambda looks the instance up on each call instead of holding this, so it follows whatever
  // the slot contains. It keeps a reference to the world, which must outlive it.
  world().services().obtain<services::AnalyticsRequestsSource>().current =
      [&w = world()]() -> services::AnalyticsRequests& { return Instance(w).deref(); };
}

void PelmoAnalysisManager::start() {
  startRoutine(startService());
  // Does not look at the service's answer, so the entries are offered even if analytics fails to
  // start.
  SetupPluginRemoteData();
}

engine::Routine PelmoAnalysisManager::startService() {
  auto& service = serviceOf<AnalyticsPlatform>(world());
  serviceOf<services::AnalyticsConsent>(world()).grantAll();
  world().log().info("Checking Dependencies");
  ++service.dependencyChecks;
  // The check answers asynchronously; the routine resumes on the main thread with the answer.
  // The stand-in's answer is ready at once unless it is set to come late.
  if (service.dependencySeconds > 0) co_await engine::waitRealtime(service.dependencySeconds);
  const std::string status = service.answer();
  service.crashReports = true;
  // Only this exact text opens the gate; any other answer is logged and leaves sendAnalytics as it
  // was.
  if (status == "Available") {
    sendAnalytics = true;
    world().log().info("===========> Analytics Service Initialized Successfully <===========");
  } else {
    world().log().error("===========> Analytics Service Initialization Failed <=========== (" + status + ")");
  }
  // Set before the event is raised, so a listener that calls whenInitialized runs its function at
  // once instead of adding to the event being raised. It is set after a failed start too: it means
  // the answer has come, not that events are sent.
  initialized_ = true;
  engine::invokeUiEvent(*this, "OnFirebaseInitialized", OnFirebaseInitialized);
}

// Lets callers ignore whether startup has finished: f runs immediately if it has, otherwise when
// OnFirebaseInitialized is raised. Since that also happens after a failure, f must not assume that
// sending is on.
void PelmoAnalysisManager::whenInitialized(std::function<void()> f) {
  if (initialized_)
    f();
  else
    OnFirebaseInitialized.addListener(std::move(f));
}

void PelmoAnalysisManager::SendEvent(std::string Log) {
  // Events arriving while the gate is closed are dropped, not queued for later.
  if (!sendAnalytics) return;
  serviceOf<AnalyticsPlatform>(world()).logEvent(world(), "game", Log);
  world().log().info("FirebaseInitizeEvents" + std::string("True"));
}

void PelmoAnalysisManager::AdAnalysis(services::AdType type) {
  if (!sendAnalytics) return;
  // Kinds without a name are skipped here; constructing a std::string from null would be undefined
  // behaviour.
  if (const char* name = adImpressionName(type)) AdAnalysis(std::string(name));
}

void PelmoAnalysisManager::AdAnalysis(services::BannerAdTypes type) {
  if (!sendAnalytics) return;
  if (const char* name = adImpressionName(type)) AdAnalysis(std::string(name));
}

// Both enumeration overloads end up here, and bound calls enter here directly with a text.
// analyticsType then decides the destination.
void PelmoAnalysisManager::AdAnalysis(const std::string& adType) {
  if (!sendAnalytics) return;
  switch (analyticsType) {
    case AnalyticsType::ENGINE:
      // The version is the parameter's name and the impression its value, so a banner is sent as
      // "1.0" = "ad_banner".
      serviceOf<services::EngineAnalytics>(world()).customEvent(world(), "Ads_Analysis",
                                                                {{kApplicationVersion, adType}});
      break;
    case AnalyticsType::SERVICE:
      // A failed send is logged and goes no further, so it cannot interrupt the code that was
      // showing the ad.
      try {
        serviceOf<AnalyticsPlatform>(world()).logEvent(world(), "impression", adType);
      } catch (const std::exception& e) {
        world().log().error(e.what());
      }
      break;
    case AnalyticsType::NONE:
      world().log().info("No analytics sent");
      break;
    case AnalyticsType::SOCIAL:
      break;
  }
}

// Revenue goes out only for SERVICE. NONE leaves a console line, while ENGINE and SOCIAL return
// without one. The first argument is not used.
void PelmoAnalysisManager::PaidAdAnalytics(const std::string&, const services::AdRevenue& revenue) {
  if (!sendAnalytics) return;
  if (analyticsType == AnalyticsType::NONE) world().log().info("No analytics sent");
  if (analyticsType != AnalyticsType::SERVICE) return;
  serviceOf<AnalyticsPlatform>(world()).logEvent(world(), "revenue", "paid_ad_impressions_new",
                                                 {{"ad_platform", "AppLovin"},
                                                  {"ad_source", revenue.network},
                                                  {"ad_unit_name", revenue.adUnitId},
                                                  {"ad_format", revenue.format},
                                                  {"value", revenue.revenue},
                                                  {"currency", "USD"}});
}

void PelmoAnalysisManager::setAdValue(const std::string& str, const std::string& val) {
  world().store().setString(game::keys::tROASName(str), val);
}

// Values are kept as text under a key derived from str. A key never written reads as "0", so a
// caller that parses a number still gets one.
std::string PelmoAnalysisManager::getAdValue(const std::string& str) {
  return world().store().getString(game::keys::tROASName(str), "0");
}

// Fetches nothing itself; it raises OnRemoteConfigInitialized and leaves the work to the
// listeners.
void PelmoAnalysisManager::FetchFireBase() {
  engine::invokeUiEvent(*this, "OnRemoteConfigInitialized", OnRemoteConfigInitialized);
}

void PelmoAnalysisManager::OnFetchAdsSettings(FirebaseRemoteData& data) {
  world().log().info(
      services::colorize("Android Ads Settings Fetched Sucessfully Data: " + data.DefaultValue_Json, "Green", true));
  // The text is handed over through the reflected field, so this class needs no knowledge of the
  // component's type. Without such a component the fetched text stays in the entry.
  engine::Component* device = deviceSettingsOn(gameObject());
  if (!device) return;
  if (const engine::FieldInfo* f = device->typeInfo().field("deviceSettingsJson")) {
    engine::LoadContext ctx;
    f->set(*device, data.DefaultValue_Json, ctx);
  }
}

// Only logs the text; it is not passed on to a component.
void PelmoAnalysisManager::OnFetchLowEndDevicesSettings(FirebaseRemoteData& data) {
  world().log().info(services::colorize(
      "Low End Devices Ads Settings Fetched Sucessfully Data: " + data.DefaultValue_Json, "Green", true));
}

FirebaseRemoteData PelmoAnalysisManager::makeEntry(const std::string& name, const std::string& json,
                                                   void (PelmoAnalysisManager::*handler)(FirebaseRemoteData&)) {
  FirebaseRemoteData entry;
  entry.type = FirebaseRemoteData::DataType::JSON;
  entry.name = name;
  entry.DefaultValue_Json = json;
  entry.onFetched.RemoveAllListeners();
  // The listener holds a Ref and tests it, so an event raised after this component is gone calls
  // nothing.
  engine::Ref<PelmoAnalysisManager> self(this);
  entry.onFetched.AddListener([self, handler](FirebaseRemoteData& d) {
    if (self) (self.get()->*handler)(d);
  });
  return entry;
}

// A fetcher reaches the entry by name; the fetched text lands in the entry before its event.
void PelmoAnalysisManager::offer(FirebaseRemoteData& entry) {
  engine::Ref<PelmoAnalysisManager> self(this);
  // The callback keeps a member pointer, not the entry's address, and reaches the entry only after
  // checking self. Anything other than remote_adsSettings is taken for remote_LowEndDevices, so
  // pass one of these two members, never a local copy.
  FirebaseRemoteData PelmoAnalysisManager::*member = &entry == &remote_adsSettings
                                                         ? &PelmoAnalysisManager::remote_adsSettings
                                                         : &PelmoAnalysisManager::remote_LowEndDevices;
  services::remoteConfig(world()).offer({entry.name, entry.DefaultValue_Json, [self, member](const std::string& json) {
                                           if (!self) return;
                                           FirebaseRemoteData& e = self.get()->*member;
                                           // Stored before the event, because the handlers read
                                           // the fetched text from the entry.
                                           e.DefaultValue_Json = json;
                                           e.onFetched.Invoke(e);
                                         }});
}

void PelmoAnalysisManager::SetupPluginRemoteData() {
  engine::Component* device = deviceSettingsOn(gameObject());
  if (!device) return;
  const engine::FieldInfo* holderField = device->typeInfo().field("_adsSettings");
  // The reference may point at a component or at a game object; for a game object its first
  // component serves as the holder. If neither gives one, no entry is built or offered.
  engine::Object* target = holderField && holderField->target ? holderField->target(*device) : nullptr;
  auto* holder = dynamic_cast<engine::Component*>(target);
  if (!holder) {
    if (auto* go = dynamic_cast<engine::GameObject*>(target); go && !go->components().empty())
      holder = go->components().front().get();
  }
  if (!holder) return;

  const std::string profile = holderText(*holder, "DeviceSettings");
  // The holder's current text becomes the entry's default. An empty one is logged as an error, but
  // the entry is still offered.
  remote_adsSettings = makeEntry("Device_Settings", profile, &PelmoAnalysisManager::OnFetchAdsSettings);
  if (profile.empty())
    world().log().error("Json Devices Formatting Failed");
  else
    world().log().info("Defaul Device Json Settings " + profile);

  const std::string lowEnd = holderText(*holder, "LowEndDevicesRoot");
  remote_LowEndDevices = makeEntry("LowEndDevices", lowEnd, &PelmoAnalysisManager::OnFetchLowEndDevicesSettings);
  if (lowEnd.empty())
    world().log().error("Json Low End Formatting Failed");
  else
    world().log().info("Defaul Low End Json Settings " + lowEnd);

  // Both entries are complete before either is offered, so a callback that comes at once finds
  // them filled in.
  hasRemoteEntries_ = true;
  offer(remote_adsSettings);
  offer(remote_LowEndDevices);
}

void PelmoAnalysisManager::reflect(engine::TypeBuilder<PelmoAnalysisManager>& b) {
  using P = PelmoAnalysisManager;
  // AdAnalysis is overloaded, so the cast picks the version taking text; bound calls therefore
  // pass an impression name, not an ad kind.
  b.field("analyticsType", &P::analyticsType)
      .field("remote_Data", &P::remote_Data)
      .field("OnFirebaseInitialized", &P::OnFirebaseInitialized)
      .field("OnRemoteConfigInitialized", &P::OnRemoteConfigInitialized)
      .field("sendAnalytics", &P::sendAnalytics)
      .op("SendEvent", &P::SendEvent)
      .op("AdAnalysis", static_cast<void (P::*)(const std::string&)>(&P::AdAnalysis))
      .op("setAdValue", &P::setAdValue)
      .op("getAdValue", &P::getAdValue)
      .op("FetchFireBase", &P::FetchFireBase)
      .op("SetupPluginRemoteData", &P::SetupPluginRemoteData);
}

}  // namespace analytics
