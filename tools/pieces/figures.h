// The low-poly people of the crowds. Each figure stands on y = 0 and is built from separate
// parts (head, body, two arms, two legs) so a renderer can swing the limbs about their joints:
// an arm turns about the top of its bounds (the shoulder), a leg about the top of its bounds
// (the hip), the head and body about the bottom of theirs. The whole figure is the union of its
// parts. Vertex colours are white where the crowd's colour shows.
#pragma once
#include <string>
#include <vector>

#include "tools/common/mesh.h"

namespace tools {

struct FigurePart {
  std::string role;  // "head", "body", "arm_l", "arm_r", "leg_l", "leg_r"
  Mesh mesh;
};

struct Figure {
  std::string name;  // the whole figure's mesh name; each part is "<name>_<role>"
  std::vector<FigurePart> parts;
  Mesh whole() const;
};

// The roles every figure has, in the order they are built.
const std::vector<std::string>& figureRoles();

// "figure_player": slim, round-headed, facing -z (its crowd is turned to run toward +z).
// "figure_enemy": bulkier, a square head with horns and shoulder spikes, facing +z.
std::vector<Figure> figures();

}  // namespace tools
