#pragma once
// Column-major 4x4 matrices as GL takes them, for the engine's left-handed, Y-up world:
// view space looks down +Z, and the projection maps near..far to -1..1.
#include "engine/math.h"

namespace render {

struct Mat4 {
  float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

  float& at(int row, int col) { return m[col * 4 + row]; }
  float at(int row, int col) const { return m[col * 4 + row]; }

  static Mat4 translation(engine::Vec3 t);
  static Mat4 scale(engine::Vec3 s);
  static Mat4 rotation(const engine::Quat& q);
  static Mat4 trs(engine::Vec3 t, const engine::Quat& r, engine::Vec3 s);
  // Vertical field of view in degrees; width / height.
  static Mat4 perspective(float fovYDegrees, float aspect, float nearPlane, float farPlane);
  // The inverse of a camera's pose (position, rotation); scale is ignored.
  static Mat4 view(engine::Vec3 eye, const engine::Quat& rotation);

  Mat4 operator*(const Mat4& o) const;
  engine::Vec3 transformPoint(engine::Vec3 p) const;  // with the perspective divide
  Mat4 inverse() const;                               // identity when singular
  Mat4 transposed() const;
};

}  // namespace render
