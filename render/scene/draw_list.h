#pragma once
// What the 3D pass draws this frame, read from the world: every enabled, visible MeshRenderer on
// an active object with a MeshFilter beside it (a crowd figure as its posed parts), and the eye it
// is seen from.
#include <functional>
#include <string>
#include <vector>

#include "engine/math.h"
#include "render/math/mat4.h"

namespace engine {
class World;
class Transform;
}  // namespace engine

namespace render {

// How a mesh's surface looks: the renderer's colour, or its pattern (or tiling texture) of two
// colours, its gloss and the light it gives off.
struct Surface {
  engine::Color second{1, 1, 1, 1};
  int pattern = 0;  // an engine::SurfacePattern
  float patternScale = 1;
  float gloss = 0;
  std::string texture;  // a tiling texture's name; wins over the pattern
  engine::Vec2 textureScale{1, 1};
  engine::Vec2 textureOffset{0, 0};
  engine::Color emission{0, 0, 0, 0};
};

struct MeshDraw {
  std::string mesh;
  Mat4 model;  // the unit-box mesh onto the filter's localBounds, then into the world
  engine::Color color;
  Surface surface{};
  engine::Color outline{0, 0, 0, 0};
  float outlineWidth = 0;  // pixels of a 960-pixel-tall view; 0: no outline
  bool posedPart = false;  // a crowd figure's part, merged with the others before drawing
  bool castsShadow = true;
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
// Without rigs every mesh is drawn whole; a renderer naming a pattern nobody knows draws plain
// and `report` hears of it.
std::vector<MeshDraw> collectMeshDraws(const engine::World& world, FigureRigs* figures = nullptr,
                                       const std::function<void(const std::string&)>& report = {});
// From the first enabled Camera on an active object; aspect is width / height.
CameraView cameraView(const engine::World& world, float aspect);

}  // namespace render
