#pragma once
// Draws the mesh of the MeshFilter beside it: in one colour, or in a pattern of two colours laid
// over the mesh's own box (so a pattern stays put on a figure as it moves), with a glossiness
// from a matte surface (0) to a lacquered one (1).
#include <optional>
#include <string>

#include "engine/component.h"
#include "engine/mesh/bounds.h"
#include "engine/type_registry.h"

namespace engine {

enum class SurfacePattern { Plain, Stripes, Dots, Gradient, Checker };

// "" or "plain", "stripes", "dots", "gradient", "checker"; nothing for any other name.
std::optional<SurfacePattern> surfacePatternNamed(const std::string& name);

class MeshRenderer : public Component {
 public:
  static constexpr const char* kTypeName = "MeshRenderer";

  Color color;
  bool visible = true;
  Color secondColor{1, 1, 1, 1};  // the pattern's other colour
  std::string pattern;
  float patternScale = 1;  // repeats of the pattern over the mesh's height, in fours
  float gloss = 0;

  // World extent of what is drawn: the MeshFilter's bounds, or an empty box at the object.
  Bounds bounds() const;

  static void reflect(TypeBuilder<MeshRenderer>& b) {
    b.field("color", &MeshRenderer::color)
        .field("visible", &MeshRenderer::visible)
        .field("secondColor", &MeshRenderer::secondColor)
        .field("pattern", &MeshRenderer::pattern)
        .field("patternScale", &MeshRenderer::patternScale)
        .field("gloss", &MeshRenderer::gloss);
  }
};

}  // namespace engine
