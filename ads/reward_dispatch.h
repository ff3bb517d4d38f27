#pragma once
// Grants what a watched rewarded video was for: every pending-reward flag, in a fixed order.
namespace engine {
class World;
}

namespace ads {

// Serves each set flag (clears it, then calls the owner of its reward). A missing owner ends the
// pass with "Null Reference Exception: " and its message; the flags served so far stay served.
void serveRewardFlags(engine::World& world);

}  // namespace ads
