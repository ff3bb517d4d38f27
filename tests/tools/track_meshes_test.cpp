// The committed track pieces: unit-sized, small, coloured.
#include <filesystem>

#include "tests/support/case_names.h"
#include "tests/tools/tool_paths.h"
#include "tools/common/glb.h"
#include "tools/common/mesh_checks.h"
#include "tools/common/mesh_index.h"

namespace {

// Goes through the committed track pieces by name: each GLB is read for its bounds, colours and
// file size, and its name must be listed in the mesh index under "track". The box is also checked
// as a closed solid. A piece is covered only if its name stands in this list.
const std::string kPieces[] = {"box",        "ground",      "gate",       "cutter",       "ramp",
                               "jump_pad",   "coin",        "stair_step", "finish_block", "number_token",
                               "magnet_pad", "booster_pad", "slide_mat",  "brick_wall",   "triangle"};

class TrackPiece : public testing::TestWithParam<std::string> {};

TEST_P(TrackPiece, FillsTheUnitCubeAcrossAndUp) {
  auto file = tooltest::content() / "meshes" / (GetParam() + ".glb");
  tools::Mesh mesh = tools::readGlb(file.string());
  tools::Box box = tools::boundsOf(mesh);
  // Limits hold on all three axes, but only x and y must be filled, so a piece 1 by 1 by 0.3
  // passes.
  for (int k = 0; k < 3; ++k) {
    EXPECT_GE(box.min[k], -0.5f - 1e-5f) << "axis " << k;
    EXPECT_LE(box.max[k], 0.5f + 1e-5f) << "axis " << k;
  }
  for (int k = 0; k < 2; ++k) EXPECT_NEAR(box.size()[k], 1.0f, 1e-4) << "axis " << k;
  EXPECT_EQ(mesh.colors.size(), mesh.positions.size());
  EXPECT_LT(std::filesystem::file_size(file), 20u * 1024);
}

TEST_P(TrackPiece, IsListedInTheMeshIndex) {
  auto entries = tools::readMeshIndex((tooltest::content() / "meshes" / "meshes.json").string());
  auto it = std::find_if(entries.begin(), entries.end(), [](const auto& e) { return e.name == GetParam(); });
  // Stops here when the name is not found, because the next line reads through the iterator.
  ASSERT_NE(it, entries.end());
  EXPECT_EQ(it->group, "track");
}

INSTANTIATE_TEST_SUITE_P(Cases, TrackPiece, testing::ValuesIn(kPieces), test::ByName());

TEST(TrackPieces, TheBoxIsASolidUnitCube) {
  tools::Mesh mesh = tools::readGlb((tooltest::content() / "meshes" / "box.glb").string());
  EXPECT_EQ(tools::closedSurfaceProblem(mesh), "");
  // The tolerance lets the cut edges take up to 0.03 off the full volume of 1.
  EXPECT_NEAR(tools::signedVolume(mesh), 1.0, 0.03);  // less the chamfers
}

}  // namespace
