#include "scenery/shape_spawners.h"

#include <cmath>

namespace scenery {

using engine::kDeg2Rad;
using engine::Quat;
using engine::Vec3;

namespace {
// A copy that shows: the template may be a switched-off original kept beside the generator.
void show(engine::GameObject* copy) {
  if (copy && !copy->activeSelf()) copy->setActive(true);
}
}  // namespace

void SparrowShapeSpawn::start() {
  if (!objectPrefab || spawnCount <= 0) return;
  const float step = 360.f / static_cast<float>(spawnCount);
  for (int i = 0; i < spawnCount; ++i) {
    const float a = static_cast<float>(i) * step * kDeg2Rad;
    show(world().instantiate(*objectPrefab, {std::sin(a) * radius, std::cos(a) * radius, 0}, Quat::identity()));
  }
}

void SparrowShapeSpawn::update() {
  transform().localRotation =
      transform().localRotation.get() * Quat::angleAxis(rotationSpeed * world().time().dt(), Vec3::forward());
}

void SpiralGenerator::start() {
  if (!objectToClone) return;
  float angle = kStartAngleRadians;  // radians; each copy adds rotationSpeed degrees
  for (int i = 0; i < numCopies; ++i) {
    const float r = static_cast<float>(i) * radiusIncrement;
    Vec3 at{std::cos(angle) * r, std::sin(angle) * r, 0};
    // The turn takes the same number as degrees, as a z turn of the angle is written.
    engine::GameObject* copy = world().instantiate(*objectToClone, at, Quat::angleAxis(angle, Vec3::forward()));
    if (copy) {
      copy->transform().setParent(&transform(), true);
      show(copy);
    }
    angle += rotationSpeed * kDeg2Rad;
  }
}

void NumberCircleGenerator::start() {
  if (!objectToCopy || numberOfArms <= 0 || copiesPerArm <= 0) return;
  for (int i = 0; i < numberOfArms; ++i) {
    const float r = armLength * std::cos(static_cast<float>(i) * 360.f / static_cast<float>(numberOfArms) * kDeg2Rad);
    for (int j = 0; j < copiesPerArm; ++j) {
      const float a = static_cast<float>(j) * 360.f / static_cast<float>(copiesPerArm) * kDeg2Rad;
      engine::GameObject* copy = world().instantiate(*objectToCopy, &transform());
      if (!copy) continue;
      copy->transform().setPosition({std::cos(a) * r, 0, std::sin(a) * r});
      copy->transform().setRotation(Quat::identity());
      show(copy);
    }
  }
}

}  // namespace scenery
