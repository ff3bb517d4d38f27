// sounds OUT_DIR: every clip the scene data plays, synthesised as OUT_DIR/<clip>.wav (mono,
// 16-bit, 22050 Hz), listed with lengths in OUT_DIR/sounds.json.
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

#include "platform/cli/command_line.h"
#include "tools/audio/clips.h"
#include "tools/audio/wav.h"

int main(int argc, char** argv) {
  std::string outDir;
  CLI::App app{"sounds: synthesises the game's sound clips as WAV files and their list"};
  app.add_option("out_dir", outDir, "folder to write the files into")->required();
  // A value here means the run ends now, with that value as the exit code, before any folder is
  // made.
  if (auto done = platform::parseCommandLine(app, argc, argv)) return *done;
  try {
    std::filesystem::create_directories(outDir);
    // The ordered kind of JSON keeps keys in the order they are added, so the list reads the same
    // on each run.
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const auto& c : tools::gameClips()) {
      tools::writeWav(outDir + "/" + c.name + ".wav", c.clip.pcm(), tools::kSampleRate);
      // Rounded to four decimals for the list, so 1.23456 becomes 1.2346; the console line prints
      // the unrounded length to three.
      double seconds = std::round(c.clip.seconds() * 10000) / 10000;
      list.push_back({{"name", c.name}, {"file", c.name + ".wav"}, {"seconds", seconds}, {"loop", c.loop}});
      std::printf("%-10s %.3f s\n", c.name.c_str(), c.clip.seconds());
    }
    std::ofstream out(outDir + "/sounds.json", std::ios::binary);
    out << nlohmann::ordered_json{{"sampleRate", tools::kSampleRate}, {"clips", list}}.dump(1) << "\n";
    // A stream that failed to open stays failed through the write, so this one check covers both.
    if (!out) throw std::runtime_error(outDir + "/sounds.json: cannot write");
  } catch (const std::exception& e) {
    std::fprintf(stderr, "sounds: %s\n", e.what());
    return 1;
  }
  return 0;
}
