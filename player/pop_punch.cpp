/*
 * Swells an object along half a sine wave when a watched animator enters a named state. update
 * spots the entry, restarts the age counter and multiplies the scale saved in awake by popSwell.
 */
#include "player/pop_punch.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/animator.h"

namespace player {

float popSwell(float t, float strength) {
  // Returning exactly 1 at the end lets the last step restore the resting scale; the negated test
  // also catches NaN.
  if (!(t > 0) || t >= 1) return 1;
  return 1 + strength * std::sin(t * 3.14159265f);
}

void PopPunch::awake() { rest_ = transform().localScale; }

void PopPunch::update() {
  if (Anim) {
    const bool in = Anim->currentState() == State;
    const float time = in ? Anim->normalizedTime() : 0;
    // Entered now, or entered again (its clip time went back) while already there.
    if (in && (!wasIn_ || time < lastTime_)) age_ = 0;
    wasIn_ = in;
    lastTime_ = time;
  }
  if (age_ < 0) return;
  age_ += world().time().dt();
  const float t = Seconds > 0 ? age_ / Seconds : 1;
  transform().localScale = rest_ * popSwell(t, Strength);
  if (t >= 1) age_ = -1;
}

void PopPunch::reflect(engine::TypeBuilder<PopPunch>& b) {
  b.field("Anim", &PopPunch::Anim)
      .field("State", &PopPunch::State)
      .field("Strength", &PopPunch::Strength)
      .field("Seconds", &PopPunch::Seconds);
}

}  // namespace player
