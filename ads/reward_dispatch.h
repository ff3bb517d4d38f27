#pragma once
// Grants what a watched rewarded video was for: every pending-reward flag, in a fixed order.
#include <functional>
#include <string>
#include <vector>

namespace engine {
class World;
}

namespace ads {

// Serves each set flag (clears it, then calls the owner of its reward) and reports each reward
// granted by its flag's name. A missing owner ends the pass with "Null Reference Exception: " and
// its message; the flags served so far stay served.
void serveRewardFlags(engine::World& world, const std::function<void(const char* flag)>& granted = nullptr);

// One line per reward flag without exactly one grant, and for grants of no flag.
std::vector<std::string> rewardGrantProblems();

}  // namespace ads
