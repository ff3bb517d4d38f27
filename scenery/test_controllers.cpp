#include "scenery/test_controllers.h"

#include "engine/input/input.h"

namespace scenery {

void example::start() { startRoutine(bob()); }

engine::Routine example::bob() {
  auto setHeight = [this](float y) {
    engine::Vec3 p = transform().position();
    transform().setPosition({p.x, y, p.z});
  };
  setHeight(1);
  co_await engine::wait(kHalfPeriod);
  setHeight(0);
  co_await engine::wait(kHalfPeriod);
  // Each period starts the next one at once and then says so: the same order as a routine that
  // starts itself again, without a new routine every second.
  for (;;) {
    setHeight(1);
    world().log().info("Testing");
    co_await engine::wait(kHalfPeriod);
    setHeight(0);
    co_await engine::wait(kHalfPeriod);
  }
}

void MoveCube::start() {
  if (auto* b = body()) b->addForce(transform().forward() * forwardSpeed);
}

// The body is put at the same point every step (forward × speed × step), as the test wanted it.
void MoveCube::fixedUpdate() {
  if (auto* b = body()) b->movePosition(transform().forward() * forwardSpeed * world().time().dt());
}

void MoveCube::update() {
  float& input = HorizontalInput(world());
  input = 0;
  const engine::Input& in = world().input();
  if (in.touchCount() != 1) return;
  const engine::Touch& t = in.touch(0);
  if (t.phase != engine::TouchPhase::Moved) return;
  if (auto* b = body()) {
    engine::Vec3 p = b->position();
    b->movePosition({p.x + t.deltaPosition.x * movementSpeed, p.y, p.z});
  }
  if (t.deltaPosition.x != 0) input = t.deltaPosition.x > 0 ? 1.f : -1.f;
}

engine::Vec3 MoveOnCurve::CalculatePositionOnRamp(float) { return {1, 1, 1}; }

void MoveOnCurve::update() {
  const float value = curve.evaluate(static_cast<float>(world().time().time) * curveSpeed);
  const engine::Vec3 at = CalculatePositionOnRamp(value);
  if (auto* b = gameObject().getComponent<engine::Rigidbody>())
    b->movePosition(at);
  else
    transform().setPosition(at);
}

}  // namespace scenery
