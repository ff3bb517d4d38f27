// The game in a real window under Xvfb: screenshots of the menu and of a run are not blank, and
// the sky, the track and the runner's number show where a player sees them. Skipped on a
// machine without xvfb-run.
#include <gtest/gtest.h>
#include <stb/stb_image.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

struct Picture {
  int width = 0, height = 0;
  std::vector<unsigned char> rgb;
  struct Pixel {
    int r, g, b;
  };
  // x and y as fractions of the width and height from the top-left.
  Pixel at(float fx, float fy) const {
    int x = static_cast<int>(fx * static_cast<float>(width - 1)),
        y = static_cast<int>(fy * static_cast<float>(height - 1));
    const unsigned char* p = &rgb[(static_cast<size_t>(y) * width + x) * 3];
    return {p[0], p[1], p[2]};
  }
  int distinctColours() const {
    std::vector<int> seen;
    for (size_t i = 0; i + 2 < rgb.size(); i += 3 * 97) {
      int c = rgb[i] << 16 | rgb[i + 1] << 8 | rgb[i + 2];
      if (std::find(seen.begin(), seen.end(), c) == seen.end()) seen.push_back(c);
    }
    return static_cast<int>(seen.size());
  }
};

class WindowScreenshots : public testing::Test {
 protected:
  void SetUp() override {
    if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0) GTEST_SKIP() << "no xvfb-run on this machine";
    dir = std::filesystem::temp_directory_path() / ("numberrun_window_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
  }
  void TearDown() override {
    std::error_code ec;
    if (!dir.empty()) std::filesystem::remove_all(dir, ec);
  }
  // `expectOk`: the window exits 0; otherwise only its log is of interest.
  Picture shoot(const std::string& name, const std::string& flags, bool expectOk = true) {
    std::string png = (dir / (name + ".png")).string();
    // The GL driver keeps allocations it never frees; in a sanitizer build that is not ours to report.
    // From the checkout's root, where scenario files name their level files.
    const std::string root = (std::filesystem::path(NUMBERRUN_TEST_DATA) / ".." / "..").string();
    std::string cmd = "cd '" + root + "' && ASAN_OPTIONS=detect_leaks=0 xvfb-run -a -s '-screen 0 1280x1024x24' ";
    cmd += std::string(NUMBERRUN_DESKTOP_BINARY) + " --store " + (dir / (name + ".db")).string() + " --screenshot " +
           png + " " + flags + " >" + (dir / (name + ".log")).string() + " 2>&1";
    const int status = std::system(cmd.c_str());
    if (!expectOk) return {};
    EXPECT_EQ(status, 0) << cmd;
    Picture p;
    int channels = 0;
    unsigned char* data = stbi_load(png.c_str(), &p.width, &p.height, &channels, 3);
    if (!data) {
      ADD_FAILURE() << png << " was not written";
      return p;
    }
    p.rgb.assign(data, data + static_cast<size_t>(p.width) * p.height * 3);
    stbi_image_free(data);
    return p;
  }
  std::string log(const std::string& name) const {
    std::ifstream in(dir / (name + ".log"));
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  std::filesystem::path dir;
};

// The shots look at the first level as it first shipped, whatever the shipped one becomes.
const std::string kLevel = std::string(" --level ") + NUMBERRUN_TEST_DATA + "/levels/classic/Level01.json";

bool skyLike(Picture::Pixel p) { return p.b > 180 && p.g > p.r + 40; }
bool whiteLike(Picture::Pixel p) { return std::min({p.r, p.g, p.b}) > 190; }

TEST_F(WindowScreenshots, TheMenuAndARunShowSkyTrackAndNumber) {
  Picture menu = shoot("menu", "--at 11.5" + kLevel);
  ASSERT_EQ(menu.width, 540);
  ASSERT_EQ(menu.height, 960);
  EXPECT_GT(menu.distinctColours(), 8) << "the menu looks blank";

  Picture run = shoot("run", "--start-after 5.5 --at 13.5" + kLevel);
  ASSERT_EQ(run.width, 540);
  EXPECT_GT(run.distinctColours(), 8) << "the run looks blank";
  // Sky above the far end of the track, in a top corner.
  EXPECT_TRUE(skyLike(run.at(0.05f, 0.05f)))
      << run.at(0.05f, 0.05f).r << "," << run.at(0.05f, 0.05f).g << "," << run.at(0.05f, 0.05f).b;
  // The track under the runner, below the screen centre.
  Picture::Pixel track = run.at(0.5f, 0.8f);
  EXPECT_FALSE(skyLike(track)) << track.r << "," << track.g << "," << track.b;
  EXPECT_FALSE(whiteLike(track)) << "the number would not stand out from the track";
  // The number: white figures on the coloured track, a little below the centre.
  int whiteAcross = 0;
  for (float x = 0.4f; x <= 0.6f; x += 0.005f)
    for (float y = 0.45f; y <= 0.65f; y += 0.005f) whiteAcross += whiteLike(run.at(x, y));
  EXPECT_GT(whiteAcross, 10) << "no number on the track in front of the camera";
}

int brightness(Picture::Pixel p) { return p.r + p.g + p.b; }

// A scenario file plays in the window from the gameplay scene: its level (the night fixture, a
// dark sky), its steps at their game times up to its end, which the window reports and plays on
// past; a file that cannot run is named and the window does not open.
TEST_F(WindowScreenshots, PlaysAScenarioFileAtItsTimes) {
  Picture run = shoot("scenario", "--scenario tests/data/scenarios/window_night_steer.json --at 8.2");
  ASSERT_EQ(run.width, 540);
  EXPECT_LT(brightness(run.at(0.05f, 0.05f)), 200) << "not the night level's sky";
  EXPECT_NE(log("scenario").find("window_night_steer.json: the scenario ends at 8.00 s, outcome running"),
            std::string::npos)
      << log("scenario");

  std::ofstream(dir / "broken.json") << R"({"steps": [{"at": 1, "jump": true}]})";
  shoot("broken", "--scenario " + (dir / "broken.json").string() + " --at 1", false);
  EXPECT_NE(log("broken").find("broken.json: steps[0]: unknown key \"jump\""), std::string::npos) << log("broken");
  EXPECT_FALSE(std::filesystem::exists(dir / "broken.png"));
}

// The sun casts the number's shadow on the track with a soft edge; the statistics panel shows
// with --stats; sound without a device is one line of the game's own, not the libraries' chatter.
TEST_F(WindowScreenshots, ARunShowsASoftShadowStatisticsAndQuietSound) {
  Picture run = shoot("shadow", "--start-after 5.5 --at 13.5 --stats" + kLevel);
  ASSERT_EQ(run.width, 540);
  EXPECT_FALSE(skyLike(run.at(0.05f, 0.05f))) << "no statistics panel in the top-left corner";
  EXPECT_TRUE(skyLike(run.at(0.95f, 0.05f)));

  const Picture::Pixel ground = run.at(0.5f, 0.8f);
  const int track = brightness(ground), trackBlue = ground.b - ground.r;
  // The sun stands to the upper left behind the camera: along each row through the number, the
  // track just right of its rightmost white pixel lies in its shadow.
  int core = 0, edge = 0, rows = 0;
  for (float y = 0.5f; y <= 0.6f; y += 0.002f) {
    float right = -1;
    for (float x = 0.4f; x <= 0.6f; x += 0.002f)
      if (whiteLike(run.at(x, y))) right = x;
    if (right < 0) continue;
    ++rows;
    for (float x = right + 0.004f; x <= right + 0.06f; x += 0.002f) {
      Picture::Pixel p = run.at(x, y);
      if (p.b - p.r < trackBlue / 2) continue;  // the number's faces, grey or white, are not the track
      int b = brightness(p);
      if (b < track * 0.85)
        ++core;
      else if (b < track * 0.97)
        ++edge;
    }
  }
  ASSERT_GT(rows, 5) << "no number to look beside";
  EXPECT_GT(core, 20) << "no shadow beside the number";
  EXPECT_GT(edge, 10) << "the shadow has a hard edge";

  std::string out = log("shadow");
  EXPECT_EQ(out.find("ALSA lib"), std::string::npos) << out;
  EXPECT_EQ(out.find("AL lib"), std::string::npos) << out;
  size_t first = out.find("no audio device");
  if (first != std::string::npos) {
    EXPECT_EQ(out.find("no audio device", first + 1), std::string::npos);
  }
}

bool blackLike(Picture::Pixel p) { return std::max({p.r, p.g, p.b}) < 8; }

// A landscape window shows the upright game at full height between black bars, its menu whole:
// the sky at the picture's top corners, the start button across the middle.
TEST_F(WindowScreenshots, AWideWindowShowsTheUprightGameBetweenBars) {
  Picture wide = shoot("wide", "--size 1920x1080 --at 11.5");
  ASSERT_EQ(wide.width, 1920);
  ASSERT_EQ(wide.height, 1080);
  const float left = 656.f / 1920.f, right = (656.f + 608.f) / 1920.f;
  for (float y : {0.02f, 0.5f, 0.98f}) {
    EXPECT_TRUE(blackLike(wide.at(left * 0.5f, y))) << "no bar on the left at " << y;
    EXPECT_TRUE(blackLike(wide.at((1 + right) * 0.5f, y))) << "no bar on the right at " << y;
  }
  EXPECT_FALSE(blackLike(wide.at(left + 0.005f, 0.3f))) << "the picture does not reach its left edge";
  EXPECT_FALSE(blackLike(wide.at(right - 0.005f, 0.3f))) << "the picture does not reach its right edge";
  EXPECT_TRUE(skyLike(wide.at(left + 0.01f, 0.01f)));
  EXPECT_TRUE(skyLike(wide.at(right - 0.01f, 0.01f)));
  // TAP TO PLAY: a green bar across the picture's middle, about two thirds of the way down.
  int green = 0;
  for (float y = 0.55f; y <= 0.75f; y += 0.005f) {
    Picture::Pixel p = wide.at(0.5f, y);
    green += p.g > 180 && p.r < 120 && p.b < 180;
  }
  EXPECT_GT(green, 3) << "no start button in the middle of the picture";
}

}  // namespace
