// The checks the digit meshes are held to must themselves see the faults they exist for.
#include "tools/common/mesh_checks.h"

#include <gtest/gtest.h>

#include "tests/support/case_names.h"

namespace {

using tools::Mesh;

// A unit cube of eight shared corners, wound outward.
Mesh cube() {
  Mesh m;
  // The bits of i are the coordinates, lowest bit for x: corner 6 is binary 110 and lands at (0,
  // 1, 1).
  for (int i = 0; i < 8; ++i) m.addVertex({float(i & 1), float((i >> 1) & 1), float((i >> 2) & 1)}, {0, 0, 0});
  // Each face lists its corners counter-clockwise as seen from outside. The first, 0 2 3 1, lies
  // at z = 0 and its normal points to minus Z. Both triangles cut from a face keep that order.
  const uint32_t quads[6][4] = {{0, 2, 3, 1}, {4, 5, 7, 6}, {0, 1, 5, 4}, {2, 6, 7, 3}, {0, 4, 6, 2}, {1, 3, 7, 5}};
  for (auto& q : quads) {
    m.addTriangle(q[0], q[1], q[2]);
    m.addTriangle(q[0], q[2], q[3]);
  }
  return m;
}

struct BrokenCase {
  const char* name;
  void (*damage)(Mesh&);
};

const BrokenCase kBroken[] = {
    {"a missing triangle", [](Mesh& m) { m.indices.resize(m.indices.size() - 3); }},
    {"one triangle wound inward", [](Mesh& m) { std::swap(m.indices[0], m.indices[1]); }},
    {"a doubled triangle",
     [](Mesh& m) {
       // Repeats the cube's first triangle, so its three edges are each used twice in the same
       // direction.
       m.indices.insert(m.indices.end(), {0, 2, 3});
     }},
    {"a corner moved off its neighbours",
     [](Mesh& m) {
       // The copy sits 0.001 from corner 0 and only the first triangle uses it. The check must
       // therefore not merge corners that far apart. A normal is added as well to keep the arrays
       // the same length.
       m.positions.push_back({0, 0, 0.001f});
       m.normals.push_back({0, 0, 0});
       m.indices[0] = uint32_t(m.positions.size() - 1);
     }},
};

class BrokenSurface : public testing::TestWithParam<BrokenCase> {};

TEST_P(BrokenSurface, IsReportedAsNotClosed) {
  Mesh m = cube();
  GetParam().damage(m);
  EXPECT_FALSE(tools::closedSurfaceProblem(m).empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, BrokenSurface, testing::ValuesIn(kBroken), test::ByName());

TEST(ClosedSurface, AcceptsACubeAndMeasuresItsVolume) {
  Mesh m = cube();
  EXPECT_EQ(tools::closedSurfaceProblem(m), "");
  EXPECT_NEAR(tools::signedVolume(m), 1.0, 1e-9);
}

TEST(ClosedSurface, AcceptsACubeWithCornersSplitPerFace) {
  // Flat-shaded meshes repeat each corner per face; position is what joins them.
  Mesh shared = cube(), split;
  // Gives every triangle three vertices of its own, 36 in place of 8, so no index is shared and
  // only equal positions can pair the edges.
  for (size_t t = 0; t < shared.indices.size(); t += 3) {
    uint32_t a = split.addVertex(shared.positions[shared.indices[t]], {0, 0, 0});
    uint32_t b = split.addVertex(shared.positions[shared.indices[t + 1]], {0, 0, 0});
    uint32_t c = split.addVertex(shared.positions[shared.indices[t + 2]], {0, 0, 0});
    split.addTriangle(a, b, c);
  }
  EXPECT_EQ(tools::closedSurfaceProblem(split), "");
}

TEST(ClosedSurface, InsideOutCubeHasNegativeVolume) {
  Mesh m = cube();
  // Swapping two corners turns each triangle over. Neighbouring edges still run in opposite
  // directions, so the surface stays closed and only the volume's sign gives the fault away.
  for (size_t t = 0; t < m.indices.size(); t += 3) std::swap(m.indices[t], m.indices[t + 1]);
  EXPECT_EQ(tools::closedSurfaceProblem(m), "");
  EXPECT_NEAR(tools::signedVolume(m), -1.0, 1e-9);
}

}  // namespace
