/*
 * Averages the frame rate over updateInterval seconds, writes it to the Text on the same object
 * and starts a new average.
 */
#include "crowds/fps_test.h"

#include <cstdio>

#include "engine/ui/text.h"

namespace TestingEnviroment {

void FPSTest::start() { timeLeft_ = updateInterval; }

void FPSTest::update() {
  const engine::Time& t = world().time();
  // A frame with no elapsed time would divide by zero below.
  if (t.deltaTime <= 0) return;
  timeLeft_ -= t.deltaTime;
  // At time scale 1, a frame of 0.02 seconds adds 50.
  accum_ += t.timeScale / t.deltaTime;
  ++frames_;
  if (timeLeft_ > 0) return;
  char buf[64];
  std::snprintf(buf, sizeof buf, "FPS = %.2f", accum_ / frames_);
  if (auto* text = gameObject().getComponent<engine::Text>()) text->text = buf;
  timeLeft_ = updateInterval;
  accum_ = 0;
  frames_ = 0;
}

void FPSTest::reflect(engine::TypeBuilder<FPSTest>& b) { b.field("updateInterval", &FPSTest::updateInterval); }

}  // namespace TestingEnviroment
