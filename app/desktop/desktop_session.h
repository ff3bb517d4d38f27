#pragma once
// The game as the window runs it: the headless host with the desktop's sound, vibration pulses,
// screen size and chosen level, started at the first scene of the build list. The window and the
// render benchmark both run the game through it.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/desktop/bot_at_controls.h"
#include "app/desktop/desktop_options.h"
#include "app/desktop/start_tapper.h"
#include "app/desktop/window_device.h"
#include "app/desktop/window_scenario.h"
#include "app/sim/game_host.h"
#include "platform/assets/file_assets.h"
#include "platform/audio/openal_output.h"
#include "platform/haptics/pulse_haptics.h"

namespace desktop {

inline constexpr const char* kUiFont = "/usr/share/fonts/truetype/noto/NotoSans-Bold.ttf";

class DesktopSession {
 public:
  // `clock` gives real seconds (vibration pulses play out in real time). `logSink`, when given,
  // receives the console from the start, so what choosing the level reports is seen.
  DesktopSession(const DesktopOptions& options, std::function<void(const std::string&)> report,
                 std::function<double()> clock, std::function<void(const engine::LogLine&)> logSink = nullptr);
  // Loads the first scene, or begins the scenario file; false (with a message) when it cannot.
  bool start();
  void setScreenSize(int width, int height);
  // One frame of the game, then the start tap and the sound's housekeeping.
  void runFrame(double seconds);

  sim::GameHost& host() { return *host_; }
  engine::World& world() { return host_->world(); }
  platform::PulseHaptics& haptics() { return *haptics_; }
  // Content files by path, for the renderer's meshes and fonts.
  std::function<std::optional<std::string>(const std::string&)> contentReader() const;

 private:
  std::function<void(const std::string&)> report_;
  std::shared_ptr<WindowDevice> device_ = std::make_shared<WindowDevice>();
  std::shared_ptr<platform::OpenAlOutput> audio_;
  std::shared_ptr<platform::PulseHaptics> haptics_;
  std::unique_ptr<sim::GameHost> host_;
  std::shared_ptr<platform::FileAssets> content_;
  StartTapper tapper_;
  std::optional<BotAtControls> bot_;
  std::string scenarioFile_;
  std::unique_ptr<WindowScenario> scenario_;
  engine::World* world_ = nullptr;  // for the sound switch, which is made before the world
};

}  // namespace desktop
