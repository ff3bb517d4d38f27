#pragma once
// The bot's reading of the track rules: what meeting an object does to the number, as far as a
// player can tell from the object's label. Rewarded bonuses count as granted (the player watches).
#include <optional>

#include "app/bot/track_layout.h"

namespace bot {

// The number after meeting the object at a forward speed; empty when the run fails there.
std::optional<int> meet(int number, const TrackItem& item, float forwardSpeed);

// The number's contact box is its own box times the scale its last pop left it at. After
// meeting an object that took it from `before` to `after`: the box's own half width (it only ever
// widens) and its scale.
struct ContactSize {
  float baseHalfWidth = 0.5f;
  float scale = 1;
  float halfWidth() const { return baseHalfWidth * scale; }
};
ContactSize contactAfter(const TrackItem& item, int before, int after, ContactSize now);

}  // namespace bot
