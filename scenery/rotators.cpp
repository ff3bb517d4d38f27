/*
 * Turns objects a little in each update, starting from the rotation they have at that moment.
 */
#include "scenery/rotators.h"

#include <cmath>

namespace scenery {

void Rotate::update() {
  using engine::Vec3;
  const float step = rotationSpeed * world().time().dt();
  struct Turn {
    bool on;
    Vec3 axis;
  };
  const Turn turns[] = {
      {x, Vec3::up()}, {y, -Vec3::up()}, {z, -Vec3::forward()}, {IsCutter, Vec3::forward()}, {IsIsDriller, Vec3::up()}};
  // Multiplying on the right turns about the object's own axes, in list order. Flags add up: x
  // with IsIsDriller doubles the speed, x with y cancels out.
  for (const Turn& t : turns)
    if (t.on) transform().localRotation = transform().localRotation.get() * engine::Quat::angleAxis(step, t.axis);
}

void Rotate::reflect(engine::TypeBuilder<Rotate>& b) {
  b.field("rotationSpeed", &Rotate::rotationSpeed)
      .field("x", &Rotate::x)
      .field("y", &Rotate::y)
      .field("z", &Rotate::z)
      .field("IsCutter", &Rotate::IsCutter)
      .field("IsIsDriller", &Rotate::IsIsDriller);
}

void Rotator::update() {
  clock_ += world().time().dt();
  float yaw = std::fmod(transform().eulerAngles().y, 360.f);
  // fmod keeps the sign, so -90 becomes 270.
  if (yaw < 0) yaw += 360.f;
  // Pitch and roll are reset to 0 in world space.
  transform().setRotation(engine::Quat::euler({0, yaw + curve.evaluate(clock_) * speed, 0}));
}

}  // namespace scenery
