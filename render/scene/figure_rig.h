#pragma once
// Which meshes are crowd figures made of parts that move, and where each part sits: read once
// from the mesh index "meshes/meshes.json" of the content. A mesh "<name>" is a figure when the
// index also lists "<name>_head", "_body", "_arm_l", "_arm_r", "_leg_l" and "_leg_r"; the bounds
// there are in the whole figure's coordinates.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/math.h"
#include "render/mesh/mesh_library.h"

namespace render {

enum class FigureRole { Head, Body, ArmLeft, ArmRight, LegLeft, LegRight };

struct FigureBox {
  engine::Vec3 min, max;
  engine::Vec3 center() const { return (min + max) * 0.5f; }
  engine::Vec3 size() const { return max - min; }
};

struct FigurePart {
  std::string mesh;
  FigureRole role;
  FigureBox bounds;
};

struct FigureRig {
  FigureBox bounds;  // the whole figure's
  std::vector<FigurePart> parts;
};

class FigureRigs {
 public:
  FigureRigs(ContentReader read, std::function<void(const std::string&)> report);
  // The rig of a figure mesh, or null for any other mesh (drawn whole).
  const FigureRig* find(const std::string& mesh);
  // The rigs a mesh index's text describes; a text that is not one is reported.
  static std::map<std::string, FigureRig> parse(const std::string& indexText, std::string& error);

 private:
  ContentReader read_;
  std::function<void(const std::string&)> report_;
  bool loaded_ = false;
  std::map<std::string, FigureRig> rigs_;
};

}  // namespace render
