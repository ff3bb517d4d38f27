/*
 * Moves an object around a closed loop of waypoints: start aims at the first, and update steps,
 * tests for arrival and moves the aim on.
 */
#include "player/ground_movers.h"
#include "player/move_towards.h"

namespace player {

void CurvedRampMovement::start() {
  if (rampCenterPoints.empty()) return;
  currentRampIndex = 0;
  currentRampCenter = rampCenterPoints[0];
  hasCurrent = true;
  stepToward();
}

void CurvedRampMovement::update() {
  if (!hasCurrent || rampCenterPoints.empty()) return;
  stepToward();
  if (engine::distance(transform().position(), currentRampCenter) < kArrivalDistance) {
    // The modulo closes the loop: with 3 points the index runs 0, 1, 2, 0.
    currentRampIndex = (currentRampIndex + 1) % static_cast<int>(rampCenterPoints.size());
    currentRampCenter = rampCenterPoints[static_cast<size_t>(currentRampIndex)];
    // An arrival frame takes a second step, already towards the new point.
    stepToward();
  }
}

void CurvedRampMovement::stepToward() {
  transform().setPosition(moveTowards(transform().position(), currentRampCenter, moveSpeed * world().time().dt()));
}

void CurvedRampMovement::reflect(engine::TypeBuilder<CurvedRampMovement>& b) {
  b.field("rampCenterPoints", &CurvedRampMovement::rampCenterPoints).field("moveSpeed", &CurvedRampMovement::moveSpeed);
}

}  // namespace player
