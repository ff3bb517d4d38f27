// Crowd figures drawn as their parts: the rig read from the mesh index, the poses the animator's
// states give, the parts put back together inside the figure's bounds, and their merging into a
// few meshes a frame.
#include "render/scene/figure_pose.h"

#include <fstream>
#include <iterator>

#include "engine/anim/animator.h"
#include "render/scene/figure_batch.h"
#include "tests/render/render_test_support.h"
#include "tests/support/case_names.h"

namespace render {
namespace {

using nlohmann::json;

// A missing file gives nullopt rather than an empty string, so the reader's user can tell the two
// apart. Binary mode keeps the bytes as they are on disk.
ContentReader committedContent() {
  return [](const std::string& path) -> std::optional<std::string> {
    std::ifstream in(std::string(NUMBERRUN_CONTENT) + "/" + path, std::ios::binary);
    if (!in) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
}

// The world-space box the posed parts of a draw list fill.
MeshDraw drawOfPart(const std::string& mesh, const Mat4& model, engine::Color color, bool posedPart) {
  MeshDraw d{mesh, model, color};
  // This flag marks the draw as one batchPosedParts() may merge; the test below leaves it off for
  // the ground.
  d.posedPart = posedPart;
  return d;
}

FigureBox reach(const std::vector<MeshDraw>& draws) {
  // The box starts inside out, so the first corner sets both ends. An empty list leaves it that
  // way, with min above max.
  FigureBox b{{1e9f, 1e9f, 1e9f}, {-1e9f, -1e9f, -1e9f}};
  for (const MeshDraw& d : draws)
    for (int corner = 0; corner < 8; ++corner) {
      // The three bits of `corner` choose the sides for x, y and z: corner 5, binary 101, is (0.5,
      // -0.5, 0.5).
      engine::Vec3 p =
          d.model.transformPoint({corner & 1 ? 0.5f : -0.5f, corner & 2 ? 0.5f : -0.5f, corner & 4 ? 0.5f : -0.5f});
      for (int k = 0; k < 3; ++k) {
        b.min[k] = std::min(b.min[k], p[k]);
        b.max[k] = std::max(b.max[k], p[k]);
      }
    }
  return b;
}

// The result refers into `draws`, so the caller must keep that vector alive; the tests store it in
// a local first. A missing mesh throws, as there would be nothing to refer to.
const MeshDraw& drawOf(const std::vector<MeshDraw>& draws, const std::string& mesh) {
  for (const MeshDraw& d : draws)
    if (d.mesh == mesh) return d;
  throw std::runtime_error("no draw of " + mesh);
}

// The middle of the bottom face of the part's unit box, carried into the world. For an arm the
// same point is the hand.
engine::Vec3 footOf(const MeshDraw& leg) { return leg.model.transformPoint({0, -0.5f, 0}); }

TEST(FigureRigs, AMeshIsAFigureOnlyWithAllSixParts) {
  auto corner = [](float v) { return json::array({v, v, v}); };
  json index = {{"meshes", json::array()}};
  // "man" has all six parts and becomes a rig. "half" has only two, so neither it nor any single
  // part gets one: ten meshes, one rig.
  for (const char* name : {"man", "man_head", "man_body", "man_arm_l", "man_arm_r", "man_leg_l", "man_leg_r", "half",
                           "half_head", "half_body"})
    index["meshes"].push_back({{"name", name}, {"min", corner(-1)}, {"max", corner(1)}});
  std::string error;
  auto rigs = FigureRigs::parse(index.dump(), error);
  EXPECT_EQ(error, "");
  ASSERT_EQ(rigs.size(), 1u);
  ASSERT_EQ(rigs.count("man"), 1u);
  EXPECT_EQ(rigs["man"].parts.size(), 6u);
  // The order of the parts is relied on elsewhere in these tests: the head is at index 0 and the
  // left leg at 4, whatever the order of names in the index.
  EXPECT_EQ(rigs["man"].parts[4].mesh, "man_leg_l");
  EXPECT_EQ(rigs["man"].parts[4].role, FigureRole::LegLeft);
  FigureRigs::parse("{\"meshes\": 3", error);
  EXPECT_EQ(error, "not a mesh index");
}

// The reader returns the broken text for every path. Both lookups give null, which leaves the
// figure without a rig, yet the second adds no further report.
TEST(FigureRigs, ABrokenIndexIsReportedOnceAndFiguresDrawWhole) {
  std::vector<std::string> reports;
  FigureRigs rigs([](const std::string&) { return std::optional<std::string>("[1, 2"); },
                  [&](const std::string& m) { reports.push_back(m); });
  EXPECT_EQ(rigs.find("figure_player"), nullptr);
  EXPECT_EQ(rigs.find("figure_enemy"), nullptr);
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_NE(reports[0].find("meshes/meshes.json"), std::string::npos);
}

// An empty `state` means play() is not called.
struct MotionCase {
  const char* name;
  bool animator;
  bool enabled;
  const char* state;
  FigureMotion motion;
};

class Motion : public render_test::RenderWorldTest, public testing::WithParamInterface<MotionCase> {};

TEST_P(Motion, FollowsTheAnimatorsStateAndSwitch) {
  const MotionCase& c = GetParam();
  json states = json::array({{{"name", "Run"}, {"loop", true}}, {{"name", "Idle"}}, {{"name", "Dance"}}});
  json comps = json::array();
  if (c.animator) comps.push_back({{"type", "Animator"}, {"states", states}, {"enabled", c.enabled}});
  load(json::array({{{"name", "Figure"}, {"components", comps}}}));
  auto* anim = world->findObjectOfType<engine::Animator>(true);
  // Without an Animator the pointer is null and is handed to motionOf() as it is, which must
  // answer Stand.
  if (anim && *c.state) anim->play(c.state);
  EXPECT_EQ(motionOf(anim), c.motion);
}

// The switch outranks the state: a disabled Animator stands although "Run" was played.
INSTANTIATE_TEST_SUITE_P(Cases, Motion,
                         testing::Values(MotionCase{"NoAnimatorStands", false, true, "", FigureMotion::Stand},
                                         MotionCase{"RunRuns", true, true, "Run", FigureMotion::Run},
                                         MotionCase{"ASwitchedOffAnimatorStands", true, false, "Run",
                                                    FigureMotion::Stand},
                                         MotionCase{"IdleStands", true, true, "Idle", FigureMotion::Stand},
                                         MotionCase{"DanceHops", true, true, "Dance", FigureMotion::Hop}),
                         test::ByName());

class FigureDraws : public render_test::RenderWorldTest {
 protected:
  // These tests read the real content, and any report about it fails the test that caused it.
  FigureRigs rigs{committedContent(), [](const std::string& m) { ADD_FAILURE() << m; }};
  const FigureRig& rig(const std::string& mesh) {
    const FigureRig* r = rigs.find(mesh);
    // Throwing ends the test with the mesh's name instead of letting a null rig be dereferenced.
    if (!r) throw std::runtime_error(mesh + " has no rig");
    return *r;
  }
  std::vector<MeshDraw> posed(const std::string& mesh, FigureMotion motion, float phase) {
    std::vector<MeshDraw> out;
    const FigureBox& b = rig(mesh).bounds;
    // The unit box is scaled first and then moved to the centre of the bounds. With bounds from y
    // 0 to 2, its bottom at -0.5 goes to -1 and then to 0, so the figure stands where its mesh
    // does.
    Mat4 model = Mat4::translation(b.center()) * Mat4::scale(b.size());
    appendFigureDraws(rig(mesh), poseAt(motion, phase), model, {1, 1, 1, 1}, out);
    return out;
  }
};

// Cutting the figure into parts must not change its size: the six boxes together reach both ends
// of the whole mesh's bounds on each axis.
TEST_F(FigureDraws, StandingPartsFillExactlyTheWholeFiguresBounds) {
  for (const char* mesh : {"figure_player", "figure_enemy"}) {
    auto draws = posed(mesh, FigureMotion::Stand, 0);
    ASSERT_EQ(draws.size(), 6u) << mesh;
    FigureBox filled = reach(draws), whole = rig(mesh).bounds;
    for (int k = 0; k < 3; ++k) {
      EXPECT_NEAR(filled.min[k], whole.min[k], 1e-4f) << mesh << " axis " << k;
      EXPECT_NEAR(filled.max[k], whole.max[k], 1e-4f) << mesh << " axis " << k;
    }
  }
}

TEST_F(FigureDraws, RunningSwingsTheLegsAgainstEachOtherAndEachArmAgainstItsLeg) {
  // Phase is a share of one cycle. The pose at 0 is the reference, so each value below is how far
  // a foot or hand has moved along z since then.
  auto still = posed("figure_player", FigureMotion::Run, 0);
  auto stride = posed("figure_player", FigureMotion::Run, 0.25f);
  auto back = posed("figure_player", FigureMotion::Run, 0.75f);
  const float left = footOf(drawOf(stride, "figure_player_leg_l")).z - footOf(drawOf(still, "figure_player_leg_l")).z;
  const float right = footOf(drawOf(stride, "figure_player_leg_r")).z - footOf(drawOf(still, "figure_player_leg_r")).z;
  EXPECT_GT(std::fabs(left), 0.15f);  // a real stride, not a twitch
  // A negative product means the two moved in opposite directions, whichever leg goes first.
  EXPECT_LT(left * right, 0);
  const float arm = footOf(drawOf(stride, "figure_player_arm_l")).z - footOf(drawOf(still, "figure_player_arm_l")).z;
  EXPECT_LT(arm * left, 0);
  // Half a cycle later the stride is the other way round.
  const float leftBack = footOf(drawOf(back, "figure_player_leg_l")).z - footOf(drawOf(still, "figure_player_leg_l")).z;
  EXPECT_NEAR(leftBack, -left, 1e-4f);
}

TEST_F(FigureDraws, TheHopLiftsTheWholeFigureWithItsHandsUp) {
  auto ground = posed("figure_enemy", FigureMotion::Hop, 0);
  auto top = posed("figure_enemy", FigureMotion::Hop, 0.5f);
  // At phase 0 the hop stands on the ground, and at 0.5 it is well above it. The hands are checked
  // at phase 0, so they are up before the jump begins.
  EXPECT_NEAR(reach(ground).min.y, 0, 1e-4f);
  EXPECT_GT(reach(top).min.y, 0.25f);  // the feet leave the ground
  // The head's bounds are in the mesh's own space. They can be compared with the hand because
  // posed() puts the figure at exactly those bounds.
  const FigureBox& head = rig("figure_enemy").parts[0].bounds;
  for (const char* arm : {"figure_enemy_arm_l", "figure_enemy_arm_r"}) {
    engine::Vec3 hand = drawOf(ground, arm).model.transformPoint({0, -0.5f, 0});
    EXPECT_GT(hand.y, head.min.y) << arm << " is not raised";
  }
}

TEST_F(FigureDraws, TheWorldsFiguresAreDrawnAsPartsOutOfStepWithEachOther) {
  json states = json::array({{{"name", "Run"}, {"length", 0.5}, {"loop", true}}});
  auto figure = [&](const std::string& name) {
    return json{{"name", name},
                {"components", json::array({{{"type", "MeshFilter"}, {"mesh", "figure_player"}},
                                            {{"type", "MeshRenderer"}, {"color", "#3a86ff"}},
                                            {{"type", "Animator"}, {"states", states}}})}};
  };
  // Both figures sit at the same place with the same animation, so a difference between their legs
  // can come only from the phase each one is given.
  load(json::array({{{"name", "Crowd"}, {"children", json::array({figure("A"), figure("B")})}}}));
  // Six frames are 0.1 s, a fifth of the 0.5 s loop, so the legs are away from the pose at phase
  // 0.
  for (int i = 0; i < 6; ++i) world->runFrame(1.0 / 60);
  auto draws = collectMeshDraws(*world, &rigs);
  ASSERT_EQ(draws.size(), 12u);
  EXPECT_EQ(draws[0].mesh, "figure_player_head");
  EXPECT_NEAR(draws[0].color.b, 1, 1e-6f);
  // Each figure adds six draws in the order of its parts, so the left legs are at 4 and at 6 + 4.
  EXPECT_GT(std::fabs(footOf(draws[4]).z - footOf(draws[10]).z), 0.02f);  // the two left legs
  EXPECT_EQ(collectMeshDraws(*world).size(), 2u);                         // without rigs: whole meshes
}

}  // namespace
}  // namespace render

namespace render {
namespace {

TEST(PosedPartBatch, MergesPosedPartsIntoWorldSpaceTintedMeshesAndLeavesTheRest) {
  MeshData box = buildUnitBox();
  // The return type is spelled out because a deduced one would return a copy of the box instead of
  // a reference to it.
  auto library = [&](const std::string&) -> const MeshData& { return box; };
  const Mat4 moved = Mat4::translation({10, 0, 0}) * Mat4::scale({2, 2, 2});
  std::vector<MeshDraw> draws{
      drawOfPart("part", moved, {0.5f, 1, 1, 1}, true), drawOfPart("ground", Mat4{}, {1, 1, 1, 1}, false),
      drawOfPart("faded", Mat4{}, {1, 1, 1, 0.4f}, true), drawOfPart("part", Mat4{}, {1, 1, 1, 1}, true)};
  FigureBatchFrame frame = batchPosedParts(draws, library);
  // The two opaque posed parts share one mesh. The ground is no posed part and "faded" is
  // see-through at alpha 0.4, so both stay separate draws in their old order.
  ASSERT_EQ(frame.meshes.size(), 1u);
  ASSERT_EQ(frame.remaining.size(), 2u);
  EXPECT_EQ(frame.remaining[0].mesh, "ground");
  EXPECT_EQ(frame.remaining[1].mesh, "faded");
  const MeshData& merged = frame.meshes[0];
  ASSERT_EQ(merged.vertices.size(), 2 * box.vertices.size());
  ASSERT_EQ(merged.indices.size(), 2 * box.indices.size());
  // The second copy's indices are shifted by the vertex count of the first; unshifted, they would
  // draw the first part twice.
  EXPECT_EQ(merged.indices[box.indices.size()], box.indices[0] + box.vertices.size());
  // The first part: moved and doubled, its colour halved in red, normals still of unit length.
  const Vertex& v = merged.vertices[0];
  // A vertex at x 0.5 ends at 10 + 2 * 0.5 = 11: the model is worked into the vertices, as is the
  // tint.
  EXPECT_NEAR(v.position.x, 10 + 2 * box.vertices[0].position.x, 1e-5f);
  EXPECT_NEAR(v.color.x, 0.5f * box.vertices[0].color.x, 1e-6f);
  // The doubling would stretch a normal to length 2 if it were not brought back to 1.
  EXPECT_NEAR(v.normal.length(), 1, 1e-5f);
  // The second part is white and keeps the box's own colour, so the first part's tint has not
  // carried over.
  EXPECT_NEAR(merged.vertices[box.vertices.size()].color.x, box.vertices[0].color.x, 1e-6f);
}

TEST(PosedPartBatch, SplitsBeforeSixteenBitIndicesRunOut) {
  MeshData box = buildUnitBox();
  auto library = [&](const std::string&) -> const MeshData& { return box; };
  // Sixteen-bit indices reach 65536 vertices. A box of 24, for example, fits 2730 times, making
  // 65520; one more would pass the limit, so the extra part must open a second mesh.
  const size_t perMesh = 65536 / box.vertices.size();
  std::vector<MeshDraw> draws(perMesh + 1, drawOfPart("part", Mat4{}, {1, 1, 1, 1}, true));
  FigureBatchFrame frame = batchPosedParts(draws, library);
  ASSERT_EQ(frame.meshes.size(), 2u);
  EXPECT_EQ(frame.meshes[0].vertices.size(), perMesh * box.vertices.size());
  EXPECT_EQ(frame.meshes[1].vertices.size(), box.vertices.size());
  // Indices count from 0 again in each mesh, so those of the second must stay below its own single
  // box of vertices.
  for (const MeshData& m : frame.meshes)
    for (std::uint16_t i : m.indices) ASSERT_LT(i, m.vertices.size());
}

}  // namespace
}  // namespace render
