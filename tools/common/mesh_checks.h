// Properties a generated mesh must have, shared by the generators' self-checks and the tests.
#pragma once
#include <string>

#include "tools/common/mesh.h"

namespace tools {

Box boundsOf(const Mesh& mesh);

// Volume enclosed by the triangles (divergence theorem); positive when they face outward.
double signedVolume(const Mesh& mesh);

// Empty when the surface is closed and consistently wound: with vertices joined by position,
// every edge belongs to exactly two triangles that run along it in opposite directions.
// Otherwise a description of the first edge that breaks the rule.
std::string closedSurfaceProblem(const Mesh& mesh);

}  // namespace tools
