/*
 * Sets the world's notification service to read the system clock on every call, as fractional
 * seconds since the epoch, and hands on the notifyNow flag.
 */
#include "app/sim/notification_clock.h"

#include <chrono>

#include "services/local_notifications.h"
#include "services/service_of.h"

namespace sim {

void useWallClockForNotifications(engine::World& world, bool notifyNow) {
  auto& notifications = services::serviceOf<services::LocalNotifications>(world);
  notifications.clock = [] {
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
  };
  notifications.notifyNow = notifyNow;
}

}  // namespace sim
