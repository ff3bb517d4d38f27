/*
 * Moves figures around circles of equal radius, each centred on that figure's own starting place
 * and spread evenly in phase. start records the centres and update works from them by index, so
 * the two lists must stay in step.
 */
#include "economy/coins/coin_split_animation.h"

#include <cmath>

namespace economy {

void CoinSplitAnimation::start() {
  originalPositions.clear();
  // An empty slot still gets an entry, which keeps the indexes of the later figures aligned.
  for (auto& d : diamonds) originalPositions.push_back(d ? d->transform().position() : engine::Vec3{});
}

void CoinSplitAnimation::update() {
  const float dt = world().time().dt();
  timeElapsed += dt;
  const size_t n = diamonds.size();
  // The second bound skips figures added after start, which have no recorded centre.
  for (size_t i = 0; i < n && i < originalPositions.size(); ++i) {
    if (!diamonds[i]) continue;
    // With 4 figures at 30 degrees per second, figure 1 begins at 90 degrees and is at 120 after
    // one second.
    const float degrees = static_cast<float>(i) * 360.f / static_cast<float>(n) + rotationSpeed * timeElapsed;
    const float rad = degrees * 3.14159265358979f / 180.f;
    diamonds[i]->transform().setPosition(originalPositions[i] +
                                         engine::Vec3{std::cos(rad) * circleRadius, 0, std::sin(rad) * circleRadius});
  }
  for (auto& d : diamonds)
    if (d) d->transform().translate(d->transform().up() * (upwardSpeed * dt));
}

void CoinSplitAnimation::reflect(engine::TypeBuilder<CoinSplitAnimation>& b) {
  b.field("diamonds", &CoinSplitAnimation::diamonds)
      .field("circleRadius", &CoinSplitAnimation::circleRadius)
      .field("rotationSpeed", &CoinSplitAnimation::rotationSpeed)
      .field("upwardSpeed", &CoinSplitAnimation::upwardSpeed)
      .field("originalPositions", &CoinSplitAnimation::originalPositions)
      .field("timeElapsed", &CoinSplitAnimation::timeElapsed);
}

}  // namespace economy
