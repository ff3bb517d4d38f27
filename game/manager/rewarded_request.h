#pragma once
// How every rewarded button and track bonus asks for its video.
namespace engine {
class World;
}

namespace game {

// Clears the pending rewards, marks `flag` (one of GameManager's pending-reward flags) and asks
// the ad façade for a rewarded video; the reward dispatch serves the flag once it was watched.
// Without a façade the flag stays set, the accessor reports the missing controller and nothing
// is shown.
void requestRewarded(engine::World& world, bool& flag);

}  // namespace game
