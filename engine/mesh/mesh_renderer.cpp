/*
 * Gives access to a renderer's material values by property name, maps pattern names to their enum
 * values and finds the world box of what is drawn. Names match exactly, including case, and an
 * unknown one changes nothing.
 */
#include "engine/mesh/mesh_renderer.h"

#include "engine/game_object.h"
#include "engine/mesh/mesh_filter.h"

namespace engine {

std::optional<SurfacePattern> surfacePatternNamed(const std::string& name) {
  // A new renderer's pattern field is empty, so empty has to mean plain.
  if (name.empty() || name == "plain") return SurfacePattern::Plain;
  if (name == "stripes") return SurfacePattern::Stripes;
  if (name == "dots") return SurfacePattern::Dots;
  if (name == "gradient") return SurfacePattern::Gradient;
  if (name == "checker") return SurfacePattern::Checker;
  return std::nullopt;
}

Bounds MeshRenderer::bounds() const {
  // Looked up on each call, so a changed filter shows at once.
  if (const MeshFilter* f = gameObject().getComponent<MeshFilter>()) return f->bounds();
  return {transform().position(), {}};
}

bool MeshRenderer::setTextureOffset(const std::string& property, Vec2 offset) {
  if (property != "_MainTex") return false;
  textureOffset = offset;
  return true;
}

bool MeshRenderer::setColor(const std::string& property, Color c) {
  if (property == "_Color")
    color = c;
  else if (property == "_EmissionColor")
    emissionColor = c;
  else
    return false;
  return true;
}

std::optional<Color> MeshRenderer::getColor(const std::string& property) const {
  if (property == "_Color") return color;
  if (property == "_EmissionColor") return emissionColor;
  // No value, rather than a default colour, keeps an unknown name apart from a property that is
  // black.
  return std::nullopt;
}

}  // namespace engine
