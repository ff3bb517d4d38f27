#pragma once
// The local-notification stand-in. Each scheduled notification is recorded with its due time in
// the settings store (key "LocalNotifications", a JSON list), so it outlives the launch like a
// phone's pending notification; one that falls due while the game runs is shown as a banner at
// the top of the screen. Earlier pending notifications are kept when a new one is scheduled, up
// to the latest kMaxPending, as a phone's notification service caps them.
#include <functional>
#include <string>
#include <vector>

namespace engine {
class World;
}

namespace services {

struct LocalNotification {
  std::string title;
  std::string text;
  double delayMinutes = 0;  // from the moment it was scheduled
  double dueAt = 0;         // on the stand-in's clock, in seconds
  std::string data;         // custom data handed back when the app is opened from it
};

struct LocalNotifications {
  static constexpr const char* kStoreKey = "LocalNotifications";
  static constexpr size_t kMaxPending = 64;
  static constexpr double kBannerSeconds = 4;

  // Seconds on a clock that runs on between launches (the desktop and browser set the wall
  // clock); unset, the world's real-time clock, so headless runs stay repeatable.
  std::function<double()> clock;
  // The next notification scheduled falls due at once (for screenshots of the banner).
  bool notifyNow = false;

  bool initialized = false;
  // Scheduled during this launch, in order (the scenario output's "notifications").
  std::vector<LocalNotification> scheduled;
  int bannersShown = 0;

  void initialize(engine::World& world);
  void schedule(engine::World& world, const std::string& title, const std::string& text, int hours, int minutes,
                int seconds, const std::string& smallIcon, const std::string& largeIcon, const std::string& data);
  // Notifications recorded and not yet delivered.
  std::vector<LocalNotification> pending(engine::World& world) const;
  // Shows every pending notification that is due by now as a banner and takes it off the record.
  void deliverDue(engine::World& world);

 private:
  double now(engine::World& world) const;
  void noteEarliest(const std::vector<LocalNotification>& list);

  // The record as last read or written, so a level start does not parse it again.
  std::vector<LocalNotification> record_;
  bool recordRead_ = false;
  // The earliest due time on the record, once read, so most frames look at no store entry.
  bool earliestKnown_ = false;
  double earliest_ = 0;
  void record(engine::World& world, const std::vector<LocalNotification>& list) const;
};

}  // namespace services
