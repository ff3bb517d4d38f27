// The committed sounds: one per clip the game plays, in the format the audio layer reads.
#include <cmath>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <set>

#include "tests/tools/tool_paths.h"
#include "tools/audio/wav.h"

namespace {

namespace fs = std::filesystem;

// Clip names in scene, template and level data: string fields named like a sound or clip that
// are not object paths.
void collectClips(const nlohmann::json& j, std::set<std::string>& out) {
  if (j.is_array())
    for (const auto& e : j) collectClips(e, out);
  if (!j.is_object()) return;
  for (auto it = j.begin(); it != j.end(); ++it) {
    std::string key = it.key();
    for (auto& ch : key) ch = char(std::tolower(static_cast<unsigned char>(ch)));
    bool soundy = key.find("sound") != std::string::npos || key.find("clip") != std::string::npos || key == "spin";
    if (soundy && it->is_string()) {
      std::string v = it->get<std::string>();
      if (!v.empty() && v.find('/') == std::string::npos && v[0] != '.') out.insert(v);
    }
    collectClips(*it, out);
  }
}

std::set<std::string> clipsTheGameUses() {
  std::set<std::string> clips{"Click", "Countdown"};  // played by name from code
  for (const char* folder : {"scenes", "prefabs", "levels"})
    for (auto& e : fs::directory_iterator(tooltest::content() / folder))
      if (e.path().extension() == ".json") collectClips(nlohmann::json::parse(tooltest::bytesOf(e.path())), clips);
  return clips;
}

TEST(Sounds, EveryClipTheGameUsesHasAWavInTheAudioFormat) {
  auto list = nlohmann::json::parse(tooltest::bytesOf(tooltest::content() / "sounds" / "sounds.json"));
  std::map<std::string, nlohmann::json> listed;
  for (const auto& c : list.at("clips")) listed[c.at("name").get<std::string>()] = c;
  auto clips = clipsTheGameUses();
  EXPECT_TRUE(clips.count("NumAdd") && clips.count("music") && clips.count("Spin")) << "the data scan finds clips";
  for (const auto& name : clips) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(listed.count(name)) << "no sound for this clip";
    auto file = tooltest::content() / "sounds" / listed[name].at("file").get<std::string>();
    tools::WavInfo wav = tools::readWav(file.string());
    EXPECT_EQ(wav.channels, 1);
    EXPECT_EQ(wav.sampleRate, 22050);
    EXPECT_EQ(wav.bitsPerSample, 16);
    EXPECT_NEAR(listed[name].at("seconds").get<double>(), double(wav.samples.size()) / 22050, 1e-4);
    int peak = 0;
    for (int16_t s : wav.samples) peak = std::max(peak, std::abs(int(s)));
    EXPECT_GT(peak, 8000) << "audible";
    EXPECT_LT(peak, 32000) << "not clipped";
    // Starting and ending at rest: no click when a clip starts, stops or loops.
    ASSERT_FALSE(wav.samples.empty());
    EXPECT_LT(std::abs(int(wav.samples.front())), 200);
    EXPECT_LT(std::abs(int(wav.samples.back())), 200);
    EXPECT_LT(fs::file_size(file), 200u * 1024);
  }
  EXPECT_TRUE(listed["music"].at("loop").get<bool>());
}

}  // namespace
