/*
 * Fills the reminder texts, sets up the notification service and schedules one reminder. The texts
 * are empty strings until awake has run, so it must come before start.
 */
#include "ui/push_notification.h"

#include "services/local_notifications.h"
#include "services/service_of.h"

namespace ui {

void PushNotification::awake() {
  NotificationTextsOnDailyPuzzle = {"The game is not the same without you!", "We're having a blast without you!",
                                    "The game is not over yet!", "Come back and join the fun!",
                                    "Never give up! Keep fighting!"};
}

void PushNotification::start() {
  // Initialised first, because NotificationShow schedules through the same service.
  services::serviceOf<services::LocalNotifications>(world()).initialize(world());
  NotificationShow();
}

void PushNotification::NotificationShow() {
  world().log().info("NotificationHere");
  const auto& texts = NotificationTextsOnDailyPuzzle;
  // The index must stay within 0 to 4, so this relies on range leaving out its upper bound, 5.
  const std::string& text = texts[static_cast<size_t>(world().random().range(0, static_cast<int>(texts.size())))];
  // Each call schedules another reminder.
  services::serviceOf<services::LocalNotifications>(world()).schedule(world(), kTitle, text, kDelayHours, kDelayMinutes,
                                                                      kDelaySeconds, "", "", kCustomData);
}

void PushNotification::reflect(engine::TypeBuilder<PushNotification>& b) {
  b.op("NotificationShow", &PushNotification::NotificationShow);
}

}  // namespace ui
