// The crowds' figures: whole people made of parts that a renderer can swing, each side its own
// shape.
#include <algorithm>
#include <map>

#include "tests/support/case_names.h"
#include "tests/tools/tool_paths.h"
#include "tools/common/glb.h"
#include "tools/common/mesh_checks.h"
#include "tools/common/mesh_index.h"
#include "tools/pieces/figures.h"

namespace {

// Holds the committed figure meshes to the bounds listed in the mesh index. Each test builds a
// name-to-box map from the "figures" entries and finds a part by adding an underscore and its role
// to the figure's name. The union test also reads each part's GLB, which ties the index to the
// files; the other tests compare index boxes alone. Only the union test asserts that a name is
// listed: elsewhere operator[] on an absent name quietly adds a default box to the local map.
std::map<std::string, tools::Box> indexedFigures() {
  std::map<std::string, tools::Box> out;
  for (const auto& e : tools::readMeshIndex((tooltest::content() / "meshes" / "meshes.json").string()))
    if (e.group == "figures") out[e.name] = e.bounds;
  return out;
}

// The slack of 1e-4 on both ends lets a part whose face lies on the outer box's face count as
// inside despite rounding.
bool inside(const tools::Box& inner, const tools::Box& outer) {
  for (int k = 0; k < 3; ++k)
    if (inner.min[k] < outer.min[k] - 1e-4f || inner.max[k] > outer.max[k] + 1e-4f) return false;
  return true;
}

class FigureMesh : public testing::TestWithParam<std::string> {};

TEST_P(FigureMesh, IsTheUnionOfItsSixPartsAsTheIndexListsThem) {
  auto index = indexedFigures();
  ASSERT_TRUE(index.count(GetParam())) << GetParam() << " is not in the mesh index";
  const tools::Box whole = index[GetParam()];
  // Starts inside out, so the first part's corners replace both ends. With no roles it would stay
  // that way and fail the comparison with the whole.
  tools::Box joined{{1e9f, 1e9f, 1e9f}, {-1e9f, -1e9f, -1e9f}};
  for (const std::string& role : tools::figureRoles()) {
    const std::string name = GetParam() + "_" + role;
    // Checked before index[name] is read, because operator[] would insert a missing name instead
    // of reporting it.
    ASSERT_TRUE(index.count(name)) << name << " is not in the mesh index";
    tools::Mesh part = tools::readGlb((tooltest::content() / "meshes" / (name + ".glb")).string());
    tools::Box b = tools::boundsOf(part);
    for (int k = 0; k < 3; ++k) {
      EXPECT_NEAR(b.min[k], index[name].min[k], 1e-4f) << name << " axis " << k;
      EXPECT_NEAR(b.max[k], index[name].max[k], 1e-4f) << name << " axis " << k;
      joined.min[k] = std::min(joined.min[k], b.min[k]);
      joined.max[k] = std::max(joined.max[k], b.max[k]);
    }
    // An empty string means no problem was found. The volume's sign tells the winding only for a
    // closed surface, so the two checks belong together.
    EXPECT_EQ(tools::closedSurfaceProblem(part), "") << name;
    EXPECT_GT(tools::signedVolume(part), 0) << name << " is wound inward";
    EXPECT_EQ(part.colors.size(), part.positions.size()) << name;
  }
  for (int k = 0; k < 3; ++k) {
    EXPECT_NEAR(joined.min[k], whole.min[k], 1e-4f) << "axis " << k;
    EXPECT_NEAR(joined.max[k], whole.max[k], 1e-4f) << "axis " << k;
  }
}

TEST_P(FigureMesh, StandsOnTheGroundWithHeadAboveBodyAboveLegs) {
  auto index = indexedFigures();
  const std::string f = GetParam();
  EXPECT_NEAR(index[f].min[1], 0, 1e-4f);
  // The head's centre may lie up to 0.02 below the top of the body, which leaves room for overlap
  // at the neck: a body ending at 1.50 needs a centre above 1.48.
  EXPECT_GT(index[f + "_head"].center()[1], index[f + "_body"].max[1] - 0.02f);
  EXPECT_GT(index[f + "_body"].center()[1], index[f + "_leg_l"].max[1]);
  EXPECT_GE(index[f + "_head"].min[1], index[f + "_leg_l"].max[1]);
  // The limbs hang from the body's sides, one on each side, mirror images.
  EXPECT_LT(index[f + "_arm_l"].max[0] * index[f + "_arm_r"].min[0], 0);
  // Mirroring in x turns the left arm's lowest x into the right arm's highest with the sign
  // changed, so -0.4 on one side needs 0.4 on the other.
  EXPECT_NEAR(index[f + "_arm_l"].min[0], -index[f + "_arm_r"].max[0], 1e-4f);
  EXPECT_NEAR(index[f + "_leg_l"].max[1], index[f + "_leg_r"].max[1], 1e-4f);
  EXPECT_TRUE(inside(index[f + "_leg_l"], index[f]));
}

INSTANTIATE_TEST_SUITE_P(Cases, FigureMesh, testing::Values("figure_player", "figure_enemy"), test::ByName());

TEST(FigureMeshes, TheEnemyIsBulkierAndTallerThanThePlayersFigure) {
  auto index = indexedFigures();
  const tools::Box p = index["figure_player"], e = index["figure_enemy"];
  EXPECT_GT(e.size()[0], p.size()[0] * 1.25f);  // wider shoulders
  EXPECT_GT(e.size()[1], p.size()[1] + 0.1f);   // the horns
  EXPECT_GT(index["figure_enemy_body"].size()[2], index["figure_player_body"].size()[2] * 1.2f);
}

TEST(FigureMeshes, ThePlayersFigureFacesMinusZAndTheEnemyPlusZ) {
  // The eyes stand proud of the face: the head reaches further on its front side.
  auto index = indexedFigures();
  const tools::Box p = index["figure_player_head"], e = index["figure_enemy_head"];
  // -min is the reach towards minus Z and max the reach towards plus Z. A head from -0.15 to 0.13
  // passes, as 0.15 exceeds 0.135.
  EXPECT_GT(-p.min[2], p.max[2] + 0.005f);
  EXPECT_GT(e.max[2], -e.min[2] + 0.005f);
}

}  // namespace
