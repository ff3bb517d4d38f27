#pragma once
// The contour of an outlined mesh as two bands drawn in turn: a dark edge, and the outline's own
// colour inside it, each pushed out a number of pixels (of a view kOutlineReferenceHeight pixels
// tall) and lifted toward the eye by a share of the mesh's own depth, so the ground under the
// mesh does not cut it.
#include "engine/math.h"
#include "render/math/mat4.h"

namespace render {

constexpr float kOutlineReferenceHeight = 960;

struct OutlineBand {
  engine::Color color;
  float pixels;
  float liftShare;  // of the mesh's depth along the view
};

struct OutlineBands {
  OutlineBand bands[2];  // drawn in this order
};

OutlineBands outlineBands(engine::Color outline, float width);

// How far the unit box placed by `model` reaches along the unit direction `dir`.
float boxDepthAlong(const Mat4& model, engine::Vec3 dir);

}  // namespace render
