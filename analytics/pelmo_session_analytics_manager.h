#pragma once
// Sends one event when the run of the game passes 1, 2, 3, 4, 5, 10, 15 and 20 minutes of real
// time (a time scale of 0 does not stop the count), each threshold switched on in the scene,
// and raises a static event per threshold for host code.
#include <array>
#include <cstdint>
#include <string>

#include "engine/engine.h"
#include "engine/ui/ui_event.h"

namespace analytics {

class PelmoSessionAnalyticsManager : public engine::Component {
 public:
  static constexpr const char* kTypeName = "PelmoSessionAnalyticsManager";

  enum class SessionThreshold : std::int32_t {
    Session_1_Minutes = 0,
    Session_2_Minutes,
    Session_3_Minutes,
    Session_4_Minutes,
    Session_5_Minutes,
    Session_10_Minutes,
    Session_15_Minutes,
    Session_20_Minutes,
  };
  static constexpr int kThresholds = 8;
  // One row per threshold: its event name, the tick that fires it, the minutes it stands for.
  struct Threshold {
    SessionThreshold value;
    const char* name;
    int tick;
    int minutes;
    bool PelmoSessionAnalyticsManager::*enabled;
  };
  static const std::array<Threshold, kThresholds>& thresholds();

  static constexpr engine::InstanceSlot<PelmoSessionAnalyticsManager> Instance{};

  bool for1minutes = false, for2minutes = false, for3minutes = false, for4minutes = false, for5minutes = false,
       for10minutes = false, for15inutes = false, for20inutes = false;
  int currentMinutes = 0;

  // The static events, one per threshold: the launch's subscribers, kept by the world.
  struct Events {
    std::array<engine::UiEvent, kThresholds> byThreshold;
  };
  static engine::UiEvent& event(engine::World& world, SessionThreshold t);
  static engine::UiEvent& on1minuteMethod(engine::World& w) { return event(w, SessionThreshold::Session_1_Minutes); }
  static engine::UiEvent& on2minuteMethod(engine::World& w) { return event(w, SessionThreshold::Session_2_Minutes); }
  static engine::UiEvent& on3minuteMethod(engine::World& w) { return event(w, SessionThreshold::Session_3_Minutes); }
  static engine::UiEvent& on4minuteMethod(engine::World& w) { return event(w, SessionThreshold::Session_4_Minutes); }
  static engine::UiEvent& on5minuteMethod(engine::World& w) { return event(w, SessionThreshold::Session_5_Minutes); }
  static engine::UiEvent& on10minuteMethod(engine::World& w) { return event(w, SessionThreshold::Session_10_Minutes); }
  static engine::UiEvent& on15minuteMethod(engine::World& w) { return event(w, SessionThreshold::Session_15_Minutes); }
  static engine::UiEvent& on20minuteMethod(engine::World& w) { return event(w, SessionThreshold::Session_20_Minutes); }

  void awake() override;
  void start() override;

  // Sends a parameterless event when the analytics component exists and sending is on.
  void SendAnalytics(std::string eventName);

  static void reflect(engine::TypeBuilder<PelmoSessionAnalyticsManager>& b);

 private:
  engine::Routine countSession();
};

}  // namespace analytics
