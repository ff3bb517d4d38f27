// The OpenAL sound output as the game sees it, with or without a sound card: clip lengths
// come from the WAVs themselves, so sources know when their sounds end even in silence, and
// every unusable clip is named once.
#include "platform/audio/openal_output.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets.h"
#include "tests/support/wav_bytes.h"

namespace platform {
namespace {

using test::monoWav;

TEST(OpenAlOutput, KnowsClipLengthsFromTheFilesAndNamesEachUnusableClip) {
  engine::MemoryAssets files;
  files.files["sounds/sounds.json"] = R"({"clips": [
      {"name": "Pop", "file": "Pop.wav"},
      {"name": "music", "file": "music.wav", "loop": true},
      {"name": "Gone", "file": "Gone.wav"},
      {"name": "Noise", "file": "Noise.wav"}]})";
  files.files["sounds/Pop.wav"] = monoWav(250);
  files.files["sounds/music.wav"] = monoWav(3000);
  files.files["sounds/Noise.wav"] = "not a wav at all";
  std::vector<std::string> lines;
  bool off = false;
  OpenAlOutput out(
      files, [&](const std::string& m) { lines.push_back(m); }, [&] { return off; });
  EXPECT_FLOAT_EQ(out.clipLength("Pop"), 0.25f);
  EXPECT_FLOAT_EQ(out.clipLength("music"), 3.0f);
  EXPECT_FLOAT_EQ(out.clipLength("Gone"), engine::ClipLibrary::kUnknownLength);

  int gone = 0, noise = 0, device = 0;
  for (auto& l : lines) {
    gone += l.find("sounds/Gone.wav: cannot be read") != std::string::npos;
    noise += l.find("sounds/Noise.wav: not a WAV") != std::string::npos;
    device += l.find("no audio device") != std::string::npos;
  }
  EXPECT_EQ(gone, 1);
  EXPECT_EQ(noise, 1);
  EXPECT_EQ(device, out.hasDevice() ? 0 : 1);

  // Whatever the machine has, playing, stopping and switching sounds off go on without fault.
  int id = out.newSourceId();
  out.play({id, "music", 0.5f, true, false, 0});
  out.play({id, "Pop", 1, false, true, 0});
  out.play({id, "NoSuchClip", 1, false, true, 0});
  out.play({id, "NoSuchClip", 1, false, true, 0});
  out.setVolume(id, 0.2f);
  out.update();
  off = true;
  out.update();
  out.play({id, "Pop", 1, false, true, 0});
  out.stop(id);
  int unknown = 0;
  for (auto& l : lines) unknown += l.find("no sound for clip \"NoSuchClip\"") != std::string::npos;
  EXPECT_EQ(unknown, out.hasDevice() ? 1 : 0);
}

TEST(OpenAlOutput, WithoutAClipListEverySoundIsSilentAndSaysSoOnce) {
  engine::MemoryAssets none;
  std::vector<std::string> lines;
  OpenAlOutput out(
      none, [&](const std::string& m) { lines.push_back(m); }, nullptr);
  int list = 0;
  for (auto& l : lines) list += l.find("sounds/sounds.json: cannot be read") != std::string::npos;
  EXPECT_EQ(list, 1);
  out.play({out.newSourceId(), "Pop", 1, false, true, 0});
  out.update();
}

}  // namespace
}  // namespace platform
