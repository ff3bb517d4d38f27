/*
 * Runs a hop that repeats without end: the object rises by jumpHeight, rests at the top, sinks
 * back and rests again. StartAnim must come first, since it records the position that each hop
 * leaves from and returns to. The hop then advances one step per frame inside a routine, timed by
 * the world clock.
 */
#include "player/jump_animation.h"

namespace player {

void JumpController::StartAnim() {
  originalPosition = transform().position();
  startRoutine(hop());
}

engine::Routine JumpController::hop() {
  for (;;) {
    // A second routine on the same controller idles here while another one is in mid-hop.
    if (isJumping) {
      co_await engine::nextFrame();
      continue;
    }
    isJumping = true;
    const engine::Vec3 top = originalPosition + engine::Vec3{0, jumpHeight, 0};
    for (double start = world().time().time; world().time().time - start < jumpDuration;) {
      float t = engine::clamp01(static_cast<float>((world().time().time - start) / jumpDuration));
      transform().setPosition(engine::lerp(originalPosition, top, t));
      co_await engine::nextFrame();
    }
    // The last step inside the loop falls short of t = 1, so the exact top is set here.
    transform().setPosition(top);
    co_await engine::wait(delayBetweenJumps);
    for (double start = world().time().time; world().time().time - start < jumpDuration;) {
      float t = engine::clamp01(static_cast<float>((world().time().time - start) / jumpDuration));
      transform().setPosition(engine::lerp(top, originalPosition, t));
      co_await engine::nextFrame();
    }
    transform().setPosition(originalPosition);
    isJumping = false;
    co_await engine::wait(delayBetweenJumps);
    co_await engine::nextFrame();
  }
}

void JumpController::reflect(engine::TypeBuilder<JumpController>& b) {
  b.field("jumpHeight", &JumpController::jumpHeight)
      .field("jumpDuration", &JumpController::jumpDuration)
      .field("delayBetweenJumps", &JumpController::delayBetweenJumps)
      .op("StartAnim", &JumpController::StartAnim);
}

}  // namespace player
