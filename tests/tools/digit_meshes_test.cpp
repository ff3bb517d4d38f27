// The committed digit meshes: solid, matching their index, and sized like the player's digits.
#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "tests/support/case_names.h"
#include "tests/tools/tool_paths.h"
#include "tools/common/glb.h"
#include "tools/common/mesh_checks.h"
#include "tools/common/mesh_index.h"
#include "tools/glyphs/digit_styles.h"

namespace tools {
// Beside the style, where GoogleTest looks for it; this file alone prints one.
static void PrintTo(const DigitStyle& s, std::ostream* os) { *os << s.style; }
}  // namespace tools

namespace {

// Reads the digit meshes from the content folder and checks them in two parameterised suites. One
// runs per mesh, for closure, bounds and normals; the other runs per style, because the tallest
// digit and the spread of widths can only be judged over all ten. Mesh names are built from the
// style list, each prefix followed by 0 to 9, so a style added there is covered as well. A last
// test compares widths within the digit_ set.
std::vector<tools::MeshIndexEntry> indexEntries() {
  return tools::readMeshIndex((tooltest::content() / "meshes" / "meshes.json").string());
}

std::vector<std::string> digitMeshNames() {
  std::vector<std::string> names;
  for (const auto& style : tools::digitStyles())
    for (int d = 0; d < 10; ++d) names.push_back(style.meshPrefix + std::to_string(d));
  return names;
}

tools::Mesh load(const std::string& name) {
  return tools::readGlb((tooltest::content() / "meshes" / (name + ".glb")).string());
}

class DigitMesh : public testing::TestWithParam<std::string> {};

TEST_P(DigitMesh, IsClosedAndWoundOutward) {
  tools::Mesh mesh = load(GetParam());
  EXPECT_EQ(tools::closedSurfaceProblem(mesh), "");
  // Signed volume turns negative when the triangles are wound inward, so this catches a closed
  // mesh that is inside out, and also one that is almost flat.
  EXPECT_GT(tools::signedVolume(mesh), 0.01);
}

TEST_P(DigitMesh, HasTheBoundsItsIndexEntryLists) {
  auto entries = indexEntries();
  auto it = std::find_if(entries.begin(), entries.end(), [](const auto& e) { return e.name == GetParam(); });
  // Has to stop the test, since the lines below dereference the iterator.
  ASSERT_NE(it, entries.end()) << GetParam() << " is missing from meshes.json";
  EXPECT_EQ(it->group, "digits");
  tools::Box box = tools::boundsOf(load(GetParam()));
  for (int k = 0; k < 3; ++k) {
    EXPECT_NEAR(box.min[k], it->bounds.min[k], 1e-4) << "axis " << k;
    EXPECT_NEAR(box.max[k], it->bounds.max[k], 1e-4) << "axis " << k;
  }
}

TEST_P(DigitMesh, EveryNormalHasUnitLengthAndFacesTheWayItsTriangleDoes) {
  // A face triangle folded over by the chamfer shows as a normal against its own winding.
  tools::Mesh mesh = load(GetParam());
  for (size_t t = 0; t < mesh.indices.size(); t += 3) {
    const auto& a = mesh.positions[mesh.indices[t]];
    // The cross product of two edges points the way the winding faces, and its length is twice the
    // triangle's area.
    tools::Vec3 face = tools::cross(tools::sub(mesh.positions[mesh.indices[t + 1]], a),
                                    tools::sub(mesh.positions[mesh.indices[t + 2]], a));
    const auto& n = mesh.normals[mesh.indices[t]];
    ASSERT_NEAR(tools::dot(n, n), 1.0f, 1e-3f) << "triangle " << t / 3;
    // A sliver has no dependable direction, so its facing is not compared. The limit is on the
    // squared length: 1e-12 means a length of 1e-6, or an area of 5e-7.
    if (tools::dot(face, face) > 1e-12f) {
      ASSERT_GT(tools::dot(face, n), 0) << "triangle " << t / 3;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, DigitMesh, testing::ValuesIn(digitMeshNames()), test::ByName());

// Shares its name with the type it is parameterised by, so the tools:: prefix is needed to reach
// the style itself.
class DigitStyle : public testing::TestWithParam<tools::DigitStyle> {};

TEST_P(DigitStyle, TenDigitsStandOnTheBaselineAtThePlayersDigitHeight) {
  const auto& style = GetParam();
  float top = 0;
  std::set<int> widths;
  for (int d = 0; d < 10; ++d) {
    SCOPED_TRACE(style.meshPrefix + std::to_string(d));
    tools::Box box = tools::boundsOf(load(style.meshPrefix + std::to_string(d)));
    // Only the highest top of the ten is held to 1.2 after the loop, so a single digit may be
    // shorter.
    top = std::max(top, box.max[1]);
    EXPECT_NEAR(box.min[0] + box.max[0], 0, 1e-4) << "centred on x = 0";
    EXPECT_NEAR(box.min[2], -0.15f, 1e-4);
    EXPECT_NEAR(box.max[2], 0.15f, 1e-4);
    EXPECT_GT(box.size()[0], 0.2f);
    EXPECT_LT(box.size()[0], 1.2f);
    EXPECT_GT(box.size()[1], 0.2f);
    EXPECT_LT(box.min[1], 0.45f) << "reaches down near the baseline";
    EXPECT_GT(box.min[1], -0.3f);
    // Rounded to thousandths, so tiny differences don't count as variety: widths of 0.5001 and
    // 0.5004 both enter the set as 500.
    widths.insert(int(std::lround(box.size()[0] * 1000)));
  }
  EXPECT_NEAR(top, 1.2f, 1e-4) << "the tallest digit is as tall as the player's digits";
  EXPECT_GE(widths.size(), 5u) << "real glyph widths, not one box for all";
}

INSTANTIATE_TEST_SUITE_P(Cases, DigitStyle, testing::ValuesIn(tools::digitStyles()),
                         [](const testing::TestParamInfo<tools::DigitStyle>& info) {
                           // Takes the case name from the style field, where ByName would look for
                           // a name field or use the whole parameter.
                           return test::caseName(info.param.style);
                         });

TEST(LatinDigits, OneIsTheNarrowest) {
  float one = tools::boundsOf(load("digit_1")).size()[0];
  for (int d = 0; d < 10; ++d)
    if (d != 1) {
      // The comparison is strict, so another digit of equal width fails too.
      EXPECT_LT(one, tools::boundsOf(load("digit_" + std::to_string(d))).size()[0]) << d;
    }
}

}  // namespace
