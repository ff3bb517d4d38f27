#pragma once
// What the 3D pass draws this frame, read from the world: every enabled, visible MeshRenderer on
// an active object with a MeshFilter beside it (a crowd figure as its posed parts), and the eye it
// is seen from.
#include <string>
#include <vector>

#include "engine/math.h"
#include "render/math/mat4.h"

namespace engine {
class World;
class Transform;
}  // namespace engine

namespace render {

struct MeshDraw {
  std::string mesh;
  Mat4 model;  // the unit-box mesh onto the filter's localBounds, then into the world
  engine::Color color;
  bool posedPart = false;  // a crowd figure's part, merged with the others before drawing
};

class FigureRigs;

struct CameraView {
  Mat4 view, projection;
  engine::Vec3 eye;
  engine::Quat rotation;
  engine::Color background{0.30f, 0.62f, 0.96f, 1};
  float farPlane = 1000;
  bool fromScene = false;  // false: no camera in the scene, a stand-in view
};

// The object's pose through all its parents, as a matrix (keeps shear from scaled parents).
Mat4 worldMatrix(const engine::Transform& t);
// Without rigs every mesh is drawn whole.
std::vector<MeshDraw> collectMeshDraws(const engine::World& world, FigureRigs* figures = nullptr);
// From the first enabled Camera on an active object; aspect is width / height.
CameraView cameraView(const engine::World& world, float aspect);

}  // namespace render
