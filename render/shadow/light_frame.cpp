#include "render/shadow/light_frame.h"

#include <cmath>

namespace render {

using engine::Vec3;

namespace {

// The camera looks down at the track: the focus is where its view meets the ground plane,
// kept between a near and a far reach so a level or upward view still gets a sensible box.
Vec3 groundFocus(Vec3 eye, const engine::Quat& rotation) {
  constexpr float kNearest = 4, kFarthest = 40, kLevelReach = 18;
  Vec3 forward = rotation.normalized() * Vec3::forward();
  float reach = kLevelReach;
  if (forward.y < -1e-3f) reach = -eye.y / forward.y;
  if (!(reach >= kNearest)) reach = kNearest;
  if (reach > kFarthest) reach = kFarthest;
  return eye + forward * reach;
}

}  // namespace

LightFrame lightFrame(Vec3 eye, const engine::Quat& cameraRotation, Vec3 toLight, float halfSize, float depth,
                      int mapSize) {
  LightFrame f;
  f.halfSize = halfSize;
  Vec3 forward = (-toLight).normalized();
  Vec3 up = std::fabs(forward.y) > 0.99f ? Vec3{0, 0, 1} : Vec3{0, 1, 0};
  Vec3 right = engine::cross(up, forward).normalized();
  up = engine::cross(forward, right);

  Vec3 focus = groundFocus(eye, cameraRotation);
  float texel = 2 * halfSize / static_cast<float>(mapSize > 0 ? mapSize : 1);
  float x = std::floor(engine::dot(focus, right) / texel) * texel;
  float y = std::floor(engine::dot(focus, up) / texel) * texel;
  float z = engine::dot(focus, forward);
  f.focus = right * x + up * y + forward * z;

  Mat4 view;
  Vec3 axes[3] = {right, up, forward};
  float centre[3] = {x, y, z};
  for (int r = 0; r < 3; ++r) {
    view.at(r, 0) = axes[r].x;
    view.at(r, 1) = axes[r].y;
    view.at(r, 2) = axes[r].z;
    view.at(r, 3) = -centre[r];
  }
  Mat4 ortho;
  ortho.at(0, 0) = 1 / halfSize;
  ortho.at(1, 1) = 1 / halfSize;
  ortho.at(2, 2) = 1 / depth;
  f.viewProj = ortho * view;
  return f;
}

}  // namespace render
