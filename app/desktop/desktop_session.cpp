/*
 * Assembles the game for a window and drives it one frame at a time. The constructor builds the
 * host with its sound, device and content, applies the options and ties the start tapper and the
 * bot to scene loads. start then loads the first scene or begins a scenario, and runFrame advances
 * it. A platform, device, remote configuration or level option that cannot be applied is reported
 * and the session carries on; only start tells by its result that the game cannot begin.
 */
#include "app/desktop/desktop_session.h"

#include <algorithm>

#include "app/sim/ad_reports.h"
#include "app/sim/device_reports.h"
#include "app/sim/notification_clock.h"
#include "app/sim/store_service_options.h"
#include "engine/haptics/haptics.h"
#include "engine/input/input.h"
#include "engine/store/settings_store.h"
#include "engine/world.h"
#include "game/keys/persistent_keys.h"
#include "platform/assets/file_assets.h"

namespace desktop {

namespace {

// Digits alone become a JSON number and anything else stays text, so "12" is passed on as 12 but
// "-3" as a string.
nlohmann::json levelArgument(const std::string& level) {
  if (!level.empty() && std::all_of(level.begin(), level.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return std::stoi(level);
  return level;
}

}  // namespace

DesktopSession::DesktopSession(const DesktopOptions& options, std::function<void(const std::string&)> report,
                               std::function<double()> clock, std::function<void(const engine::LogLine&)> logSink)
    : report_(std::move(report)), tapper_{options.startAfter}, scenarioFile_(options.scenario) {
  if (!options.bot.empty()) {
    bot_.emplace();
    // The bot needs a started run, so a tap time left at its default of -1 becomes 0; one set in
    // the options is kept.
    if (tapper_.after < 0) tapper_.after = 0;
  }
  sim::HostOptions hostOptions;
  if (!options.contentDir.empty()) hostOptions.contentDir = options.contentDir;
  hostOptions.storePath = options.storePath;
  hostOptions.seed = options.seed;
  hostOptions.report = report_;
  hostOptions.device = device_;
  content_ = std::make_shared<platform::FileAssets>(hostOptions.contentDir);
  // The host's options carry the sound, so it is made first; the callback tests world_ because
  // that stays null until the host is built.
  audio_ = std::make_shared<platform::OpenAlOutput>(
      *content_, report_, [this] { return world_ && game::keys::isOn(world_->store(), game::keys::gamesounds); });
  hostOptions.audio = audio_;
  host_ = std::make_unique<sim::GameHost>(hostOptions);
  world_ = &host_->world();
  if (logSink) world_->log().setSink(std::move(logSink));
  haptics_ = std::make_shared<platform::PulseHaptics>(std::move(clock));
  world_->services().set<engine::Haptics>(haptics_);
  // A scenario plays with the stand-ins numberrun-sim gives it, so its run is the headless one.
  if (scenarioFile_.empty()) sim::applyContentAdSettings(*world_, "windowAds");
  for (const std::string& arg : options.platform)
    if (std::string why = sim::applyPlatformArgument(host_->extensions(), *world_, arg); !why.empty()) report_(why);
  for (const std::string& arg : options.device)
    if (std::string why = sim::applyDeviceFlag(host_->extensions(), *world_, arg); !why.empty()) report_(why);
  if (!options.remoteConfig.empty())
    if (std::string why = sim::installRemoteConfigFile(*world_, options.remoteConfig); !why.empty()) report_(why);
  // Registered before start loads anything, so the first scene is seen as well. The callback holds
  // this, so the session must stay at its address while the world can load scenes.
  world_->onSceneLoaded([this](engine::Scene&) {
    tapper_.sceneLoaded(*world_, host_->gameplayScene());
    if (bot_) bot_->sceneLoaded(*world_, host_->gameplayScene());
  });
  sim::useWallClockForNotifications(*world_, options.notifyNow);
  if (!options.level.empty()) {
    auto& pick = host_->extensions().levelOverride;
    std::string why = pick ? pick(*world_, levelArgument(options.level)) : "levels cannot be chosen in this build";
    if (!why.empty()) report_("--level " + options.level + ": " + why + "; playing the stored level");
  }
}

std::function<std::optional<std::string>(const std::string&)> DesktopSession::contentReader() const {
  // The reader shares ownership of the content, so it may outlive the session.
  std::shared_ptr<platform::FileAssets> content = content_;
  return [content](const std::string& path) { return content->readText(path); };
}

bool DesktopSession::start() {
  if (!scenarioFile_.empty()) {
    scenario_ = WindowScenario::start(scenarioFile_, *host_, report_);
    return scenario_ != nullptr;
  }
  if (world_->buildList().empty() || !world_->loadSceneNow(world_->buildList().front())) {
    report_("no scene to start from");
    return false;
  }
  return true;
}

void DesktopSession::setScreenSize(int width, int height) {
  device_->setScreenSize(width, height);
  world_->input().setScreenSize({float(width), float(height)});
}

void DesktopSession::runFrame(double seconds) {
  // The scenario and the bot act ahead of the host's frame so that their input can count in it;
  // the tapper works on the world as that frame left it.
  if (scenario_) scenario_->beforeFrame();
  if (bot_) bot_->beforeFrame(*world_);
  host_->runFrame(seconds);
  tapper_.afterFrame(*world_);
  audio_->update();
}

}  // namespace desktop
