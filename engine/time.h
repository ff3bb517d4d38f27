#pragma once

namespace engine {

// The clocks as components see them during a frame.
struct Time {
  static constexpr double kFixedDeltaTime = 0.02;
  // Longest frame the game clock follows, so a stall does not run hundreds of physics steps.
  static constexpr double kMaxDeltaTime = 1.0 / 3.0;

  double timeScale = 1.0;
  // The clocks read the frame's start until its tick (fixed steps, per-frame callbacks) and its end
  // from the tick on (routines, delayed calls, tweens, after-frame callbacks, between frames).
  double time = 0;          // scaled game time
  double unscaledTime = 0;  // real time
  double deltaTime = 0;     // scaled frame time; the fixed step inside physics steps
  double unscaledDeltaTime = 0;
  double fixedTime = 0;
  long long frameCount = 0;
  bool inFixedStep = false;

  float dt() const { return static_cast<float>(deltaTime); }
};

}  // namespace engine
