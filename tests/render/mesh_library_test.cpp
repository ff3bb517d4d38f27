// Library meshes by name, and the blocky figures built from the glyph grids.
#include "render/mesh/mesh_library.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "render/mesh/digit_glyphs.h"
#include "tests/support/case_names.h"

namespace render {
namespace {

// Follows a mesh from its name to its vertices: the figure is read from the name, the figure's
// grid is checked, the grid is built into a mesh, and the library chooses between a content file
// and a built shape. The library tests tell the sources apart by vertex count and gather its
// reports through a callback. The last test checks the joined normals on the unit box.
struct NameCase {
  const char* name;
  int digit;
};

class MeshNames : public testing::TestWithParam<NameCase> {};

TEST_P(MeshNames, NamesEndingInAFigureShowThatFigure) { EXPECT_EQ(digitOfMeshName(GetParam().name), GetParam().digit); }

// The word before the underscore does not matter, so arabic_7 gives 7. A name with no underscore,
// such as digit12, gives -1 even though it ends in a figure.
INSTANTIATE_TEST_SUITE_P(Names, MeshNames,
                         testing::Values(NameCase{"digit_0", 0}, NameCase{"digit_9", 9}, NameCase{"arabic_7", 7},
                                         NameCase{"greenheart_3", 3}, NameCase{"box", -1}, NameCase{"_", -1},
                                         NameCase{"digit_", -1}, NameCase{"digit_x", -1}, NameCase{"digit12", -1},
                                         NameCase{"", -1}),
                         [](const testing::TestParamInfo<NameCase>& i) {
                           // GoogleTest wants non-empty, unique test names without punctuation, so
                           // digit_0 becomes digitX0, the lone underscore becomes X and the empty
                           // name becomes "empty".
                           std::string n = i.param.name;
                           for (char& c : n)
                             if (!std::isalnum(static_cast<unsigned char>(c))) c = 'X';
                           return n.empty() ? std::string("empty") : n;
                         });

TEST(DigitGlyphs, EveryFigureIsARectangularGridWithCellsInEachRow) {
  for (int d = 0; d <= 9; ++d) {
    const auto& rows = digitGlyph(d);
    // This stops the test before rows.front() is called on an empty grid.
    ASSERT_FALSE(rows.empty()) << d;
    for (const std::string& row : rows) {
      EXPECT_EQ(row.size(), rows.front().size()) << "figure " << d << " has ragged rows";
      EXPECT_NE(row.find('#'), std::string::npos) << "figure " << d << " has an empty row";
    }
  }
  // Figures outside 0 to 9 give an empty grid.
  EXPECT_TRUE(digitGlyph(10).empty());
  EXPECT_TRUE(digitGlyph(-1).empty());
}

TEST(DigitMeshes, FillTheUnitBoxAndDifferFromEachOther) {
  std::vector<std::vector<float>> shapes;
  for (int d = 0; d <= 9; ++d) {
    MeshData m = buildDigitMesh(d);
    ASSERT_FALSE(m.indices.empty()) << d;
    // Both bounds start beyond the opposite side of the half-unit box, so the first vertices
    // inside it replace them.
    engine::Vec3 lo{1, 1, 1}, hi{-1, -1, -1};
    for (const Vertex& v : m.vertices)
      for (int a = 0; a < 3; ++a) {
        lo[a] = std::min(lo[a], v.position[a]);
        hi[a] = std::max(hi[a], v.position[a]);
      }
    for (int a = 0; a < 3; ++a) {
      EXPECT_NEAR(lo[a], -0.5f, 1e-6f) << "figure " << d << " axis " << a;
      EXPECT_NEAR(hi[a], 0.5f, 1e-6f) << "figure " << d << " axis " << a;
    }
    // An index equal to the vertex count would already read past the end.
    for (auto i : m.indices) EXPECT_LT(i, m.vertices.size());
    std::vector<float> shape;
    for (const Vertex& v : m.vertices) shape.insert(shape.end(), {v.position.x, v.position.y, v.position.z});
    shapes.push_back(shape);
  }
  // Starting b at a + 1 compares each of the 45 pairs once and never a figure with itself.
  for (int a = 0; a <= 9; ++a)
    for (int b = a + 1; b <= 9; ++b) EXPECT_NE(shapes[a], shapes[b]) << a << " and " << b << " look alike";
}

TEST(DigitMeshes, AreReadTheRightWayRoundFromBehindTheRunner) {
  // The camera looks down +Z with +X on its right: a 2's upper stroke is on the +X side, a 5's
  // on the -X side.
  auto upperStrokeSide = [](int digit) {
    // Averages x over the band between the middle and top bars, where only the upright stroke
    // should pull to one side. With no vertex in the band the result is 0, which fails both checks
    // below.
    MeshData m = buildDigitMesh(digit);
    float sum = 0;
    int n = 0;
    for (const Vertex& v : m.vertices)
      if (v.position.y > 0.1f && v.position.y < 0.35f) {
        sum += v.position.x;
        ++n;
      }
    return n ? sum / static_cast<float>(n) : 0.f;
  };
  EXPECT_GT(upperStrokeSide(2), 0.1f);
  EXPECT_LT(upperStrokeSide(5), -0.1f);
}

TEST(MeshLibrary, UnknownNamesDrawAsABoxAndAreReportedOnce) {
  std::vector<std::string> reports;
  // No reader is passed here. The second request for "spaceship" must add no report, and the known
  // names must add none either.
  MeshLibrary lib([&](const std::string& m) { reports.push_back(m); });
  const MeshData& a = lib.get("spaceship");
  lib.get("spaceship");
  EXPECT_EQ(a.vertices.size(), buildUnitBox().vertices.size());
  lib.get("box");
  lib.get("digit_4");
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_NE(reports[0].find("\"spaceship\""), std::string::npos);
  // Equal addresses mean the second request returns the stored mesh instead of building another.
  EXPECT_EQ(&lib.get("digit_4"), &lib.get("digit_4"));
}

// A skin's figures ("rainbow_4") have no files of their own: they take the Latin digit's shape
// when its file is there, and the blocky figure only when it is not.
TEST(MeshLibrary, SkinFiguresBorrowTheLatinDigitFile) {
  std::vector<std::string> asked;
  // Only the Latin 4 has a file here. Every other path is recorded and answered with nullopt, as
  // if the file were absent.
  ContentReader read = [&](const std::string& path) -> std::optional<std::string> {
    asked.push_back(path);
    if (path != "meshes/digit_4.glb") return std::nullopt;
    std::ifstream in(std::string(NUMBERRUN_CONTENT_DIR) + "/" + path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  std::vector<std::string> reports;
  MeshLibrary lib([&](const std::string& m) { reports.push_back(m); }, read);
  const MeshData& latin = lib.get("digit_4");
  // The file's mesh must have more vertices than the blocky 4, or the counts compared below could
  // not show which one was used.
  ASSERT_GT(latin.vertices.size(), buildDigitMesh(4).vertices.size());
  EXPECT_EQ(lib.get("rainbow_4").vertices.size(), latin.vertices.size());
  // Neither flag_5 nor digit_5 has a file, so the blocky 5 is the last resort, and taking it is
  // not reported.
  EXPECT_EQ(lib.get("flag_5").vertices.size(), buildDigitMesh(5).vertices.size());
  EXPECT_NE(std::find(asked.begin(), asked.end(), "meshes/rainbow_4.glb"), asked.end());
  EXPECT_TRUE(reports.empty());
}

// Corners split for flat faces get one direction, so the outline's hull stays closed.
TEST(MeshData, SmoothNormalsJoinTheCornersOfABox) {
  MeshData box = buildUnitBox();
  std::vector<engine::Vec3> smooth = box.smoothNormals();
  ASSERT_EQ(smooth.size(), box.vertices.size());
  for (size_t i = 0; i < smooth.size(); ++i) {
    // The box is centred on the origin, so the direction to a corner is also the even blend of its
    // three face normals, about 0.577 on each axis. A dot product of 1 with it shows that the
    // split vertices agree.
    engine::Vec3 corner = box.vertices[i].position.normalized();
    EXPECT_NEAR(engine::dot(smooth[i], corner), 1, 1e-4f) << "vertex " << i;
  }
}

}  // namespace
}  // namespace render
