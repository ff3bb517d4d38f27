// Texts in the world turned into triangles: which way a board faces, the order labels are drawn
// in, and, with the shipped templates seen from the run's camera, labels that stay apart.
#include "render/text/world_text_batch.h"

#include <fstream>
#include <optional>
#include <sstream>

#include "engine/mesh/mesh_filter.h"
#include "engine/ui/text.h"
#include "render/math/mat4.h"
#include "tests/crowds/crowd_world.h"
#include "tests/render/render_test_support.h"

namespace render {
namespace {

using nlohmann::json;

const AtlasFonts& contentFonts() {
  static const AtlasFonts fonts = AtlasFonts::load(
      [](const std::string& path) -> std::optional<std::string> {
        std::ifstream in(std::string(NUMBERRUN_CONTENT_DIR) + "/" + path, std::ios::binary);
        if (!in) return std::nullopt;
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
      },
      {});
  return fonts;
}

struct ScreenRect {
  float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
  bool overlaps(const ScreenRect& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
};

std::ostream& operator<<(std::ostream& os, const ScreenRect& r) {
  return os << "[" << r.x0 << ".." << r.x1 << " x " << r.y0 << ".." << r.y1 << "]";
}

ScreenRect onScreen(const CameraView& camera, const std::vector<WorldTextVertex>& vertices) {
  const Mat4 viewProj = camera.projection * camera.view;
  ScreenRect r;
  for (const auto& v : vertices) {
    engine::Vec3 p = viewProj.transformPoint({v.x, v.y, v.z});
    r.x0 = std::min(r.x0, p.x), r.x1 = std::max(r.x1, p.x);
    r.y0 = std::min(r.y0, p.y), r.y1 = std::max(r.y1, p.y);
  }
  return r;
}

// One label's board alone: the other texts are switched off while it is built.
std::vector<WorldTextVertex> boardOf(const engine::World& world, const CameraView& camera, engine::Text& only) {
  std::vector<engine::Text*> off;
  for (engine::Text* t : world.findObjectsOfType<engine::Text>())
    if (t != &only && t->enabled()) {
      t->setEnabled(false);
      off.push_back(t);
    }
  std::vector<WorldTextVertex> v;
  buildWorldTextBatch(world, contentFonts(), camera, v);
  for (engine::Text* t : off) t->setEnabled(true);
  return v;
}

// A camera above and behind, looking down the track as the run's rig does.
json rigCamera() {
  return {{"name", "Cam"},
          {"position", {0, 16, -21}},
          {"rotation", {30, 0, 0}},
          {"components", {{{"type", "Camera"}, {"fieldOfView", 60}}}}};
}

json label(const std::string& name, std::vector<float> pos, const std::string& text, bool faceCamera) {
  return {{"name", name},
          {"position", pos},
          {"components", {{{"type", "Text"}, {"text", text}, {"fontSize", 20}, {"faceCamera", faceCamera}}}}};
}

class WorldTextBatch : public render_test::RenderWorldTest {
 protected:
  CameraView camera() { return cameraView(*world, 540.f / 960.f); }
  engine::Text& text(const std::string& path) { return *world->find(path)->getComponent<engine::Text>(); }
};

struct FacingCase {
  const char* name;
  bool faceCamera;
  bool flatInItsPlane;  // every corner at the object's own depth (after the common push)
};

class WorldTextFacing : public WorldTextBatch, public testing::WithParamInterface<FacingCase> {};

TEST_P(WorldTextFacing, BoardTurnsToTheCameraOrLiesOnItsObject) {
  const FacingCase& c = GetParam();
  load({rigCamera(), label("L", {0, 1.5f, 10}, "12", c.faceCamera)});
  std::vector<WorldTextVertex> v;
  buildWorldTextBatch(*world, contentFonts(), camera(), v);
  ASSERT_FALSE(v.empty());
  float zMin = v[0].z, zMax = v[0].z;
  for (const auto& p : v) zMin = std::min(zMin, p.z), zMax = std::max(zMax, p.z);
  // The camera looks down 30 degrees: a board facing it leans back, one painted on a face that
  // looks down the track stands upright.
  if (c.flatInItsPlane)
    EXPECT_NEAR(zMax - zMin, 0, 1e-4f);
  else
    EXPECT_GT(zMax - zMin, 0.5f);
  // Read left to right from behind: the "1" lies left of the "2" (the last glyph's quads end the
  // batch).
  EXPECT_LT(v.front().x, v.back().x);
}

INSTANTIATE_TEST_SUITE_P(Facings, WorldTextFacing,
                         testing::Values(FacingCase{"TowardTheCamera", true, false},
                                         FacingCase{"PaintedOnItsFace", false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WorldTextBatch, FartherLabelIsDrawnFirstSoTheNearerOneStaysOnTop) {
  // Listed near first: the batch still starts with the far label's outline.
  load({rigCamera(), label("Near", {0, 1, 5}, "7", true), label("Far", {0.5f, 1, 30}, "7", true)});
  std::vector<WorldTextVertex> v;
  buildWorldTextBatch(*world, contentFonts(), camera(), v);
  ASSERT_EQ(v.size() % 2, 0u);
  ASSERT_FALSE(v.empty());
  EXPECT_GT(v.front().z, 20.f);
  EXPECT_LT(v.back().z, 10.f);
}

// The shipped templates in a level, seen from the run's own camera rig as the number comes up.
struct LabelsFromTheRun : crowdtest::CrowdWorld {
  CameraView camera() { return cameraView(*world, 540.f / 960.f); }
  ScreenRect rectOf(const std::string& path) {
    return onScreen(camera(), boardOf(*world, camera(), *track(path)->getComponent<engine::Text>()));
  }
};

TEST_F(LabelsFromTheRun, FinishRowLabelsSitOnTheirOwnFacesAndStayReadable) {
  // The blocks 4 apart as the shipped levels set them, values of growing width.
  const std::vector<int> values{3, 60, 600, 6000};
  json blocks = json::array({tracktest::at("CompleteRunIn", 40, {}, "RunIn")});
  for (size_t i = 0; i < values.size(); ++i)
    blocks.push_back(tracktest::at("FinishObstacle", 46 + 4.f * i, {{"CompleteObstacleValue", {{"value", values[i]}}}},
                                   "Block" + std::to_string(i)));
  load(tracktest::longGround(tracktest::level(blocks, 10), 80), 1);
  // Where a block's top edge lands on screen: anything of the next block's below it is hidden.
  auto topEdge = [&](size_t i) {
    engine::Bounds b = track("Block" + std::to_string(i))->getComponent<engine::MeshFilter>()->bounds();
    const Mat4 viewProj = camera().projection * camera().view;
    float top = -1e9f;
    for (float dz : {-0.5f, 0.5f})
      top = std::max(top, viewProj.transformPoint(b.center + engine::Vec3{0, b.size.y * 0.5f, b.size.z * dz}).y);
    return top;
  };
  for (float stop : {15.f, 27.f, 39.f}) {
    ASSERT_TRUE(runUntil([&] { return z() >= stop; }, 10)) << stop;
    for (size_t i = 0; i < values.size(); ++i) {
      ScreenRect r = rectOf("Block" + std::to_string(i) + "/Label");
      // On its own face: never above its block, so the block in front of the next one hides
      // whatever would meet it.
      EXPECT_LE(r.y1, topEdge(i)) << "number at z " << stop << ": label of block " << i << " " << r;
      // Seen over the block in front: at least half of it shows.
      if (i > 0) {
        const float shown = (r.y1 - std::max(r.y0, topEdge(i - 1))) / (r.y1 - r.y0);
        EXPECT_GE(shown, 0.5f) << "number at z " << stop << ": label of block " << i << " " << r;
      }
    }
  }
}

TEST_F(LabelsFromTheRun, ClashCountsStayApartWhenTheCrowdsMeet) {
  load(clashLevel(), 5);
  ASSERT_TRUE(runUntil([&] { return crowdOut(); }, 3));
  // The first kill: the two crowds touch.
  const size_t start = enemies().AllEnemies.size();
  ASSERT_TRUE(runUntil([&] { return enemies().AllEnemies.size() < start; }, 10));
  frames(1);
  ScreenRect players = rectOf("Clash/Players/Count"), foes = rectOf("Clash/Enemies/Count");
  EXPECT_FALSE(players.overlaps(foes)) << players << " " << foes;
  EXPECT_LT(players.x1, foes.x0);  // the player's count on the left
}

struct StairLane {
  const char* name;
  float x;  // where the number runs up
};

class StairLabelsFromTheRun : public LabelsFromTheRun, public testing::WithParamInterface<StairLane> {};

TEST_P(StairLabelsFromTheRun, ClimbingNumberNeverCoversAStepValue) {
  load(tracktest::longGround(tracktest::level({tracktest::at("StairEnding", 5, {}, "Finish")}, 10), 5), 60);
  engine::Transform& body = playerObject().transform();
  body.setPosition({GetParam().x, body.position().y, body.position().z});
  int looked = 0;
  for (int frame = 0; frame < 8 * 60 && !mover().IsCompleteBounce; ++frame) {
    frames(1);
    if (!rules().IsStairEnding || frame % 6) continue;
    // The number as drawn: the boxes of its digit figures.
    ScreenRect shape;
    const Mat4 now = camera().projection * camera().view;
    for (const auto& digit : number().SpwaningList) {
      if (!digit || !digit->activeInHierarchy()) continue;
      auto* filter = digit->getComponent<engine::MeshFilter>();
      if (!filter) continue;
      engine::Bounds b = filter->bounds();
      for (float sx : {-0.5f, 0.5f})
        for (float sy : {-0.5f, 0.5f})
          for (float sz : {-0.5f, 0.5f}) {
            engine::Vec3 p = now.transformPoint(b.center + engine::Vec3{b.size.x * sx, b.size.y * sy, b.size.z * sz});
            shape.x0 = std::min(shape.x0, p.x), shape.x1 = std::max(shape.x1, p.x);
            shape.y0 = std::min(shape.y0, p.y), shape.y1 = std::max(shape.y1, p.y);
          }
    }
    if (shape.x1 < shape.x0) continue;
    ++looked;
    for (int step = 0; step < 7; ++step) {
      const std::string path = "Finish/Stairs/Step" + std::to_string(step) + "/Label";
      ScreenRect r = rectOf(path);
      EXPECT_FALSE(shape.overlaps(r)) << path << " " << r << " under the number " << shape << " at frame " << frame;
    }
  }
  EXPECT_GT(looked, 3);
  EXPECT_TRUE(mover().IsCompleteBounce);
}

INSTANTIATE_TEST_SUITE_P(Lanes, StairLabelsFromTheRun,
                         testing::Values(StairLane{"Middle", 0}, StairLane{"Left", -3}, StairLane{"Right", 3}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace render
