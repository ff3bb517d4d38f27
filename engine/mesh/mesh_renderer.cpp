/*
 * Maps pattern names to their kinds and finds the world box of what is drawn.
 */
#include "engine/mesh/mesh_renderer.h"

#include "engine/game_object.h"
#include "engine/mesh/mesh_filter.h"

namespace engine {

std::optional<SurfacePattern> surfacePatternNamed(const std::string& name) {
  if (name.empty() || name == "plain") return SurfacePattern::Plain;
  if (name == "stripes") return SurfacePattern::Stripes;
  if (name == "dots") return SurfacePattern::Dots;
  if (name == "gradient") return SurfacePattern::Gradient;
  if (name == "checker") return SurfacePattern::Checker;
  // Names match exactly, case included, and an unknown one is left to the caller.
  return std::nullopt;
}

Bounds MeshRenderer::bounds() const {
  if (const MeshFilter* f = gameObject().getComponent<MeshFilter>()) return f->bounds();
  // Without a MeshFilter the box has zero size.
  return {transform().position(), {}};
}

}  // namespace engine
