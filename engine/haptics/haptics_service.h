#pragma once
// The world's haptics: the one a platform installed (world.services().set<Haptics>(...)), or a
// RecordingHaptics on the game clock, installed on first use so headless runs and tests need no
// set-up.
#include "engine/haptics/haptics.h"

namespace engine {

class World;
class RecordingHaptics;

Haptics& hapticsOf(World& world);
// The recording double when that is what the world uses, else nullptr.
RecordingHaptics* recordingHapticsOf(World& world);

}  // namespace engine
