#pragma once
// The steps the three level-complete screens share: the claim request, the multiplied grant,
// closing the panel and the payout start.
namespace engine {
class Component;
class GameObject;
class World;
}  // namespace engine

namespace track {
class TriggerController;
}

namespace economy {

// Clears the pending rewards, asks for a rewarded video for the level-complete reward and sends
// "CompleteLeve_RewardedAd" with the level number.
void requestCompleteReward(engine::World& world);

// Multiplies the player's shown and compared values, plays the reward pop, rebuilds the digits,
// then closes the panel as `closeCompletePanel` does and brings a slowed game back to speed.
// Throws NullReference when the player or the track rules are missing.
void grantMultiplied(engine::Component& screen, int multiplier);

// Hides the game manager's completion panel and runs the screen's "StartAnim" a second later.
void closeCompletePanel(engine::Component& screen);

// Shows the income multiplier and starts the end-of-run payout on `rules`; a missing rules
// component is logged as a null reference and pays nothing.
void startPayout(engine::World& world, track::TriggerController* rules);

// The track rules on a player object, or null.
track::TriggerController* rulesOn(engine::GameObject* player);

}  // namespace economy
