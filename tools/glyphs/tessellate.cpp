/*
 * Runs GLU's tessellator in two ways: fillBoundary merges contours into clean outlines, and
 * triangulate splits such loops into index triples. The callbacks collect results in a state
 * object that GLU passes back as the polygon data. GLU holds on to the vertex pointers until
 * gluTessEndPolygon, so results are read only after that call.
 */
#include "tools/glyphs/tessellate.h"

#include <GL/glu.h>

#include <cstdint>
#include <deque>
#include <memory>
#include <stdexcept>

namespace tools {
namespace {

using Tess = std::unique_ptr<GLUtesselator, void (*)(GLUtesselator*)>;

// Fixing the normal at +z spares GLU from estimating a plane and settles which winding counts as
// counter-clockwise.
Tess makeTess() {
  Tess t(gluNewTess(), gluDeleteTess);
  if (!t) throw std::runtime_error("the polygon tessellator could not be created");
  gluTessProperty(t.get(), GLU_TESS_WINDING_RULE, GLU_TESS_WINDING_NONZERO);
  gluTessNormal(t.get(), 0, 0, 1);
  return t;
}

// points is a deque because push_back leaves earlier elements in place; GLU still holds pointers
// to them while combine adds more.
struct BoundaryState {
  std::deque<std::array<GLdouble, 3>> points;
  std::vector<Contour> loops;
};

void APIENTRY boundaryBegin(GLenum, void* data) { static_cast<BoundaryState*>(data)->loops.emplace_back(); }
void APIENTRY boundaryVertex(void* vertex, void* data) {
  auto* p = static_cast<GLdouble*>(vertex);
  Contour& loop = static_cast<BoundaryState*>(data)->loops.back();
  Point2 q{p[0], p[1]};
  if (loop.empty() || loop.back() != q) loop.push_back(q);
}
// Stores the point where edges meet and hands GLU its address, which boundaryVertex later receives
// like that of an input point.
void APIENTRY boundaryCombine(GLdouble coords[3], void* [4], GLfloat[4], void** out, void* data) {
  auto* state = static_cast<BoundaryState*>(data);
  state->points.push_back({coords[0], coords[1], 0});
  *out = state->points.back().data();
}

struct TriangleState {
  std::vector<uint32_t> corners;
  bool neededNewPoint = false;
};

void APIENTRY triangleVertex(void* vertex, void* data) {
  // Points are numbered from 1: GLU hands the data pointer back as given, and 0 would be null.
  static_cast<TriangleState*>(data)->corners.push_back(uint32_t(reinterpret_cast<uintptr_t>(vertex) - 1));
}
// Records the problem and returns an existing corner so GLU can finish. triangulate throws
// afterwards, which avoids unwinding through GLU's C code. GLU may also call this to merge
// coincident points, not just for crossings.
void APIENTRY triangleCombine(GLdouble[3], void* in[4], GLfloat[4], void** out, void* data) {
  static_cast<TriangleState*>(data)->neededNewPoint = true;
  *out = in[0];
}
// Registering an edge-flag callback makes GLU emit plain triangles, never fans or strips.
void APIENTRY triangleEdge(GLboolean, void*) {}
// With plain triangles only, the primitive type carries no news and corners can be one flat list.
void APIENTRY ignoreBegin(GLenum, void*) {}
void APIENTRY ignoreEnd(void*) {}

}  // namespace

std::vector<Contour> fillBoundary(const std::vector<Contour>& contours) {
  Tess tess = makeTess();
  // Makes GLU emit the outline of the filled area as line loops instead of triangles.
  gluTessProperty(tess.get(), GLU_TESS_BOUNDARY_ONLY, GL_TRUE);
  BoundaryState state;
  gluTessCallback(tess.get(), GLU_TESS_BEGIN_DATA, reinterpret_cast<_GLUfuncptr>(boundaryBegin));
  gluTessCallback(tess.get(), GLU_TESS_VERTEX_DATA, reinterpret_cast<_GLUfuncptr>(boundaryVertex));
  gluTessCallback(tess.get(), GLU_TESS_END_DATA, reinterpret_cast<_GLUfuncptr>(ignoreEnd));
  gluTessCallback(tess.get(), GLU_TESS_COMBINE_DATA, reinterpret_cast<_GLUfuncptr>(boundaryCombine));
  gluTessBeginPolygon(tess.get(), &state);
  for (const Contour& c : contours) {
    gluTessBeginContour(tess.get());
    for (const Point2& p : c) {
      state.points.push_back({p[0], p[1], 0});
      // The first pointer gives the position, the second is what the vertex callback gets back;
      // here both are the same coordinates.
      gluTessVertex(tess.get(), state.points.back().data(), state.points.back().data());
    }
    gluTessEndContour(tess.get());
  }
  gluTessEndPolygon(tess.get());
  std::vector<Contour> loops;
  for (auto& loop : state.loops) {
    // Drops a repeated closing point first, so the size test counts distinct corners and leaves
    // out loops with fewer than three.
    if (loop.size() > 1 && loop.front() == loop.back()) loop.pop_back();
    if (loop.size() >= 3) loops.push_back(std::move(loop));
  }
  return loops;
}

std::vector<std::array<uint32_t, 3>> triangulate(const std::vector<Contour>& loops) {
  Tess tess = makeTess();
  TriangleState state;
  gluTessCallback(tess.get(), GLU_TESS_BEGIN_DATA, reinterpret_cast<_GLUfuncptr>(ignoreBegin));
  gluTessCallback(tess.get(), GLU_TESS_VERTEX_DATA, reinterpret_cast<_GLUfuncptr>(triangleVertex));
  gluTessCallback(tess.get(), GLU_TESS_END_DATA, reinterpret_cast<_GLUfuncptr>(ignoreEnd));
  gluTessCallback(tess.get(), GLU_TESS_EDGE_FLAG_DATA, reinterpret_cast<_GLUfuncptr>(triangleEdge));
  gluTessCallback(tess.get(), GLU_TESS_COMBINE_DATA, reinterpret_cast<_GLUfuncptr>(triangleCombine));
  std::deque<std::array<GLdouble, 3>> coords;
  // Numbering runs on across loops: after a first loop of 4 points the next begins at 5, which
  // triangleVertex turns into index 4. Callers must therefore lay out their points in the same
  // loop order.
  uintptr_t next = 1;
  gluTessBeginPolygon(tess.get(), &state);
  for (const Contour& c : loops) {
    gluTessBeginContour(tess.get());
    for (const Point2& p : c) {
      coords.push_back({p[0], p[1], 0});
      gluTessVertex(tess.get(), coords.back().data(), reinterpret_cast<void*>(next++));
    }
    gluTessEndContour(tess.get());
  }
  gluTessEndPolygon(tess.get());
  if (state.neededNewPoint)
    throw std::runtime_error("the outline crosses itself; it cannot be closed without new points");
  std::vector<std::array<uint32_t, 3>> tris;
  for (size_t i = 0; i + 2 < state.corners.size(); i += 3)
    tris.push_back({state.corners[i], state.corners[i + 1], state.corners[i + 2]});
  return tris;
}

}  // namespace tools
