#pragma once
// The window and the browser page keep local notifications on the wall clock, so one scheduled
// in an earlier launch falls due at its real time; notifyNow makes the next one due at once.
namespace engine {
class World;
}

namespace sim {

void useWallClockForNotifications(engine::World& world, bool notifyNow);

}  // namespace sim
