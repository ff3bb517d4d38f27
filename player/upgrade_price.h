#pragma once
// The price an upgrade button compares the coins with. A negative price can only come from a
// damaged store or a sum that wrapped in an older build; it reads as beyond every balance, so the
// button offers the video instead of paying the player for buying.
#include <climits>

namespace player {

inline int upgradePrice(int stored) { return stored < 0 ? INT_MAX : stored; }

}  // namespace player
