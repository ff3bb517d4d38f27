// The video player stand-in with a broken or incomplete clip list: one clear line each, and the
// player shows nothing rather than failing.
#include "services/video_player.h"

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/engine.h"
#include "engine/register_engine_types.h"
#include "engine/ui/image.h"
#include "platform/assets/file_assets.h"
#include "tests/support/case_names.h"
#include "tests/support/temp_dir.h"

namespace {

struct ClipCase {
  const char* name;
  const char* file;  // null: no clip list at all
  const char* clip;
  const char* line;  // the start of the error logged
  bool plays;
};

const ClipCase kClips[] = {
    {"no clip list", nullptr, "A", "videos/clips.json: missing or not a clip list", false},
    {"not JSON", "{\"clips\": ", "A", "videos/clips.json: missing or not a clip list", false},
    {"an unknown clip", R"({"clips": {"A": {"frames": ["#ff0000"]}}})", "B", "videos/clips.json: no clip \"B\"", false},
    {"a frame that is not a colour", R"({"clips": {"A": {"frames": [7, "#00ff00"], "fps": -3}}})", "A",
     "videos/clips.json: clip \"A\": a frame is not a colour", true},
    // Rates the frame count cannot follow: reported, and the clip plays at its default 2 a second
    // (the second frame half a second in) instead of reading past its frames.
    {"a rate of 1e17 frames a second", R"({"clips": {"A": {"frames": ["#ff0000", "#00ff00"], "fps": 1e17}}})", "A",
     "videos/clips.json: clip \"A\": fps 1e+17 is outside 0 to 240", true},
    {"a rate beyond the float range", R"({"clips": {"A": {"frames": ["#ff0000", "#00ff00"], "fps": 1e300}}})", "A",
     "videos/clips.json: clip \"A\": fps 1e+300 is outside", true},
};

class ClipList : public testing::TestWithParam<ClipCase> {};

TEST_P(ClipList, ReportsOnceAndPlaysWhatItCan) {
  const ClipCase& c = GetParam();
  test::TempDir dir;
  if (c.file) {
    std::filesystem::create_directories(dir.path + "/videos");
    // The temporary stream closes at the end of this statement, so the text is written out before
    // the world can read it.
    std::ofstream(dir.path + "/videos/clips.json") << c.file;
  }
  engine::WorldSetup setup;
  setup.assets = std::make_shared<platform::FileAssets>(dir.path);
  engine::World world(setup);
  engine::registerEngineTypes(world.types());
  world.types().add<services::VideoPlayer>();
  engine::GameObject* go = world.createObject("Video");
  auto* screen = go->addComponent<engine::Image>();
  auto* player = go->addComponent<services::VideoPlayer>();
  player->screen = screen;
  player->clip = c.clip;
  // Half a second of frames: an error logged on every frame would count about 30 instead of 1.
  for (int i = 0; i < 30; ++i) world.runFrame(1.0 / 60.0);
  size_t reported = 0;
  // The comparisons and && bind tighter than +=, so each matching line adds 1; rfind from position
  // 0 matches only at the start of the text.
  for (auto& l : world.log().lines()) reported += l.level == engine::LogLevel::Error && l.text.rfind(c.line, 0) == 0;
  EXPECT_EQ(reported, 1u) << "reported once, not every frame";
  EXPECT_EQ(screen->color == (engine::Color{0, 1, 0, 1}), c.plays);
}

INSTANTIATE_TEST_SUITE_P(Cases, ClipList, testing::ValuesIn(kClips), test::ByName());

}  // namespace
