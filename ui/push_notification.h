#pragma once
// The come-back reminder: every time the gameplay scene starts, one local notification is
// scheduled for 23 h 50 min later, with a fixed title and one of five reminders picked at random.
#include <array>
#include <string>

#include "engine/engine.h"

namespace ui {

class PushNotification : public engine::Component {
 public:
  static constexpr const char* kTypeName = "PushNotification";

  static constexpr const char* kTitle = "The game is not over yet!";
  static constexpr int kDelayHours = 0;
  static constexpr int kDelayMinutes = 1430;
  static constexpr int kDelaySeconds = 0;
  static constexpr const char* kCustomData = "opened_from_notification: the app was opened from a reminder";

  void awake() override;
  void start() override;
  void NotificationShow();

  const std::array<std::string, 5>& texts() const { return NotificationTextsOnDailyPuzzle; }

  static void reflect(engine::TypeBuilder<PushNotification>& b);

 private:
  std::array<std::string, 5> NotificationTextsOnDailyPuzzle;
};

}  // namespace ui
