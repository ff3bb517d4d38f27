/*
 * Builds and combines the transforms that take points from object to world, view and clip space.
 * Vectors are columns, so in a product the rightmost matrix acts first. Each factory starts from
 * the identity a new Mat4 holds and overwrites only the cells it needs.
 */
#include "render/math/mat4.h"

#include <cmath>

namespace render {

using engine::Quat;
using engine::Vec3;

Mat4 Mat4::translation(Vec3 t) {
  Mat4 r;
  r.at(0, 3) = t.x;
  r.at(1, 3) = t.y;
  r.at(2, 3) = t.z;
  return r;
}

Mat4 Mat4::scale(Vec3 s) {
  Mat4 r;
  r.at(0, 0) = s.x;
  r.at(1, 1) = s.y;
  r.at(2, 2) = s.z;
  return r;
}

Mat4 Mat4::rotation(const Quat& q) {
  Mat4 r;
  // The columns of a rotation matrix are the turned x, y and z axes.
  Vec3 cols[3] = {q * Vec3::right(), q * Vec3::up(), q * Vec3::forward()};
  for (int c = 0; c < 3; ++c)
    for (int row = 0; row < 3; ++row) r.at(row, c) = cols[c][row];
  return r;
}

// Scale acts first, along the object's own axes, then the turn, then the move.
Mat4 Mat4::trs(Vec3 t, const Quat& r, Vec3 s) { return translation(t) * rotation(r) * scale(s); }

Mat4 Mat4::perspective(float fovYDegrees, float aspect, float n, float f) {
  Mat4 r;
  float focal = 1.f / std::tan(fovYDegrees * engine::kDeg2Rad * 0.5f);
  r.at(0, 0) = focal / (aspect > 0 ? aspect : 1);
  r.at(1, 1) = focal;
  // With n = 1 and f = 3 these cells are 2 and -3: z = 1 gives -1 / 1 = -1, and z = 3 gives 3 / 3
  // = 1. n and f must differ.
  r.at(2, 2) = (f + n) / (f - n);
  r.at(2, 3) = -2 * f * n / (f - n);
  r.at(3, 2) = 1;
  r.at(3, 3) = 0;
  return r;
}

Mat4 Mat4::view(Vec3 eye, const Quat& rotation) {
  // Undoes the pose in reverse order: the eye moves to the origin first, then the turn is
  // reversed.
  return Mat4::rotation(rotation.normalized().inverse()) * translation(-eye);
}

Mat4 Mat4::operator*(const Mat4& o) const {
  Mat4 r;
  for (int row = 0; row < 4; ++row)
    for (int c = 0; c < 4; ++c) {
      float s = 0;
      for (int k = 0; k < 4; ++k) s += at(row, k) * o.at(k, c);
      r.at(row, c) = s;
    }
  return r;
}

Vec3 Mat4::transformPoint(Vec3 p) const {
  float v[4];
  for (int row = 0; row < 4; ++row) v[row] = at(row, 0) * p.x + at(row, 1) * p.y + at(row, 2) * p.z + at(row, 3);
  // A w near zero has no finite projection, so the divide is left out.
  float w = std::fabs(v[3]) > 1e-12f ? v[3] : 1.f;
  return {v[0] / w, v[1] / w, v[2] / w};
}

Mat4 Mat4::transposed() const {
  Mat4 r;
  for (int row = 0; row < 4; ++row)
    for (int c = 0; c < 4; ++c) r.at(row, c) = at(c, row);
  return r;
}

// Gauss-Jordan elimination with partial pivoting.
Mat4 Mat4::inverse() const {
  double a[4][8];
  for (int row = 0; row < 4; ++row)
    for (int c = 0; c < 4; ++c) {
      a[row][c] = at(row, c);
      a[row][c + 4] = row == c ? 1 : 0;
    }
  for (int c = 0; c < 4; ++c) {
    int pivot = c;
    for (int row = c + 1; row < 4; ++row)
      if (std::fabs(a[row][c]) > std::fabs(a[pivot][c])) pivot = row;
    // The largest remaining entry in the column is practically zero, so no inverse exists.
    if (std::fabs(a[pivot][c]) < 1e-12) return Mat4{};
    for (int k = 0; k < 8; ++k) std::swap(a[c][k], a[pivot][k]);
    double d = a[c][c];
    for (int k = 0; k < 8; ++k) a[c][k] /= d;
    for (int row = 0; row < 4; ++row) {
      if (row == c) continue;
      double f = a[row][c];
      for (int k = 0; k < 8; ++k) a[row][k] -= f * a[c][k];
    }
  }
  Mat4 r;
  for (int row = 0; row < 4; ++row)
    for (int c = 0; c < 4; ++c) r.at(row, c) = static_cast<float>(a[row][c + 4]);
  return r;
}

}  // namespace render
