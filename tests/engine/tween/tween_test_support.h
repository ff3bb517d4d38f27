#pragma once
// Shared by the tween tests: a world whose tween step is driven directly, and a plain value that
// tweens read and write.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/tween/tween_manager.h"

namespace tween_test {

struct Probe {
  float value = 0;
  int writes = 0;
  std::function<float()> getter() {
    return [this] { return value; };
  }
  std::function<void(float)> setter() {
    return [this](float v) {
      value = v;
      ++writes;
    };
  }
};

class TweenTest : public testing::Test {
 protected:
  engine::World world;
  engine::TweenManager& tw = world.tweens();

  // Tween steps of dt on both clocks, as World would run them.
  void step(float dt, int frames = 1) {
    for (int i = 0; i < frames; ++i) tw.advance(dt, dt);
  }
  engine::Tween linear(Probe& p, float to, float seconds, engine::TweenTarget target = {}) {
    return tw.to<float>(p.getter(), p.setter(), to, seconds, std::move(target)).setEase(engine::Ease::Linear);
  }
  engine::GameObject& object(const std::string& name = "Thing") { return *world.createObject(name); }
};

}  // namespace tween_test
