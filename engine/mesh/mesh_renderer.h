#pragma once
// Draws the mesh of the MeshFilter beside it: in one colour, or in a pattern of two colours laid
// over the mesh's own box (so a pattern stays put on a figure as it moves), with a glossiness
// from a matte surface (0) to a lacquered one (1). A tiling grey texture may share the surface
// between the two colours instead of the pattern, moved by an offset (scrolling strips), and an
// emission colour adds light of the surface's own (shining blocks).
#include <optional>
#include <string>

#include "engine/component.h"
#include "engine/math.h"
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
  std::string texture;       // "" none; else content/textures/<name>.png
  Vec2 textureScale{1, 1};   // repeats over the mesh's box, along its length and across it
  Vec2 textureOffset{0, 0};  // in repeats
  Color emissionColor{0, 0, 0, 0};
  bool castShadows = true;  // off for decorations away from the ground, which have none to cast

  // The material's properties by the names scene code uses: "_MainTex" for the texture offset,
  // "_Color" and "_EmissionColor" for the colours. False (nothing set) for any other name.
  bool setTextureOffset(const std::string& property, Vec2 offset);
  bool setColor(const std::string& property, Color c);
  std::optional<Color> getColor(const std::string& property) const;

  // World extent of what is drawn: the MeshFilter's bounds, or an empty box at the object.
  Bounds bounds() const;

  static void reflect(TypeBuilder<MeshRenderer>& b) {
    b.field("color", &MeshRenderer::color)
        .field("visible", &MeshRenderer::visible)
        .field("secondColor", &MeshRenderer::secondColor)
        .field("pattern", &MeshRenderer::pattern)
        .field("patternScale", &MeshRenderer::patternScale)
        .field("gloss", &MeshRenderer::gloss)
        .field("texture", &MeshRenderer::texture)
        .field("textureScale", &MeshRenderer::textureScale)
        .field("textureOffset", &MeshRenderer::textureOffset)
        .field("emissionColor", &MeshRenderer::emissionColor)
        .field("castShadows", &MeshRenderer::castShadows);
  }
};

}  // namespace engine
