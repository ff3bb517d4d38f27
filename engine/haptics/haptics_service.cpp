/*
 * Finds the world's haptics or installs a recorder; recordingHapticsOf uses the same lookup, so
 * merely asking can install one.
 */
#include "engine/haptics/haptics_service.h"

#include "engine/haptics/recording_haptics.h"
#include "engine/world.h"

namespace engine {

Haptics& hapticsOf(World& world) {
  if (Haptics* found = world.services().find<Haptics>()) return *found;
  return world.services().set<Haptics>(std::make_shared<RecordingHaptics>(&world.time()));
}

RecordingHaptics* recordingHapticsOf(World& world) { return dynamic_cast<RecordingHaptics*>(&hapticsOf(world)); }

}  // namespace engine
