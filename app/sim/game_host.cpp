/*
 * Assembles the headless game: the constructor builds a World from the host options, registers the
 * engine's and the game's types, reads the build list from the content, and lets each subsystem
 * add its options and reporters to one shared SimExtensions. Scenario code later reaches those
 * hooks through extensions(), while runFrame calls the frame watchers around the world's own
 * frame. The order of the constructor matters, since the platform file is applied through options
 * that must already be registered.
 */
#include "app/sim/game_host.h"

#include "app/boot/game_types.h"
#include "app/sim/ad_reports.h"
#include "app/sim/device_reports.h"
#include "app/sim/event_journal_writer.h"
#include "app/sim/haptics_report.h"
#include "app/sim/level_option.h"
#include "app/sim/log_report.h"
#include "app/sim/media_reports.h"
#include "app/sim/outcome_report.h"
#include "app/sim/service_reports.h"
#include "app/sim/store_service_options.h"
#include "engine/engine.h"
#include "engine/register_engine_types.h"
#include "engine/store/settings_store.h"
#include "platform/assets/file_assets.h"
#include "platform/store/event_table.h"
#include "platform/store/open_store.h"

namespace sim {

namespace {

void addEngineOptions(SimExtensions& ext) {
  ext.platformOptions["internet"] = [](engine::World& w, const nlohmann::json& v) -> std::string {
    if (!v.is_boolean()) return "\"internet\" must be true or false";
    // Only the fake connection has a switch, so a run with another implementation gets an error
    // text. An empty string means the value was taken.
    auto* r = dynamic_cast<engine::FakeReachability*>(&w.reachability());
    if (!r) return "the connection cannot be switched in this run";
    r->reachable = v.get<bool>();
    return {};
  };
}

}  // namespace

GameHost::GameHost(HostOptions options) : options_(std::move(options)) {
  auto report = options_.report ? options_.report : [](const std::string&) {};
  engine::WorldSetup setup;
  MediaRecorders media;
  setup.audio = options_.audio ? options_.audio : std::static_pointer_cast<engine::AudioOutput>(media.audio);
  media.opener->forward = options_.urlOpener;
  setup.urlOpener = media.opener;
  setup.assets = std::make_shared<platform::FileAssets>(options_.contentDir);
  setup.device = options_.device;
  setup.contentCache = options_.contentCache;
  if (!options_.storePath.empty()) setup.store = platform::openSettingsStore(options_.storePath, report);
  world_ = std::make_unique<engine::World>(setup);
  world_->random().reseed(options_.seed);
  engine::registerEngineTypes(world_->types());
  boot::registerGameTypes(world_->types());

  auto text = world_->assets().readText("build.json");
  // Parsing without exceptions turns malformed text into a discarded value, which is not an
  // object, so bad JSON and a missing file end in the same report below.
  nlohmann::json build = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
  if (!build.is_object() || !build.contains("scenes") || !build["scenes"].is_array()) {
    report(options_.contentDir + "/build.json: missing or not a build list ({\"scenes\": [...]})");
  } else {
    std::vector<std::string> names;
    for (auto& s : build["scenes"])
      if (s.is_string()) names.push_back(s.get<std::string>());
    world_->setBuildList(names);
    // Without a "gameplay" key the last scene counts: ["Boot", "Main"] gives "Main".
    gameplayScene_ = build.value("gameplay", names.empty() ? std::string() : names.back());
  }
  addEngineOptions(extensions_);
  addServiceReports(extensions_);
  addAdReports(extensions_, *world_, options_.seed);
  addHapticsReport(extensions_);
  // This wraps the levelOverride set so far and hands integer levels on to it, so a handler for
  // indexes has to be registered before this call.
  addLevelOption(extensions_);
  addOutcomeReport(extensions_);
  addLogReport(extensions_);
  addMediaReports(extensions_, *world_, media);
  addStoreServiceOptions(extensions_);
  addDeviceReports(extensions_);
  installContentRemoteConfig(*world_, report);
  // Last, so every stand-in's settings are known.
  applyPlatformFile(*world_, extensions_, report);
  if (!options_.storePath.empty())
    if (auto table = platform::openEventTable(options_.storePath, report)) {
      events_ = std::make_unique<EventJournalWriter>(*world_, std::move(table));
      extensions_.afterFrame.push_back([writer = events_.get()](engine::World&) { writer->afterFrame(); });
    }
}

// The writer refers to the world, so it goes first. The destructor is defined here because
// deleting the writer needs its complete type, which the header only declares.
GameHost::~GameHost() { events_.reset(); }

void GameHost::runFrame(double frameTime) {
  for (auto& watch : extensions_.beforeFrame) watch(*world_);
  world_->runFrame(frameTime);
  for (auto& watch : extensions_.afterFrame) watch(*world_);
}

}  // namespace sim
