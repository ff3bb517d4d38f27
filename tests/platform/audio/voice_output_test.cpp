// The voice rules of the game's sound, watched on a recording device: one main voice per source,
// one-shots layered over it, a full pool giving up one-shots before loops, sounds switched off
// stopping everything, and each clip the game asks for but does not have named once.
#include "platform/audio/voice_output.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/assets.h"
#include "platform/audio/recording_sound_device.h"
#include "tests/support/wav_bytes.h"

namespace platform {
namespace {

using engine::AudioPlay;

// Builds a VoiceOutput over three in-memory clips, one of them unreadable, and records the lines
// it reports. The members the callbacks use are declared before out, so they outlive it. The
// callbacks hold this, so a Sound must stay where it was built.
struct Sound {
  engine::MemoryAssets files;
  std::vector<std::string> lines;
  bool off = false;
  RecordingSoundDevice* device = nullptr;
  std::unique_ptr<VoiceOutput> out;

  explicit Sound(bool withDevice = true) {
    files.files["sounds/sounds.json"] = R"({"clips": [
        {"name": "Pop", "file": "Pop.wav"},
        {"name": "music", "file": "music.wav", "loop": true},
        {"name": "Noise", "file": "Noise.wav"}]})";
    // Lengths are in milliseconds: 250 gives the 0.25 s that clipLength reports.
    files.files["sounds/Pop.wav"] = test::monoWav(250);
    files.files["sounds/music.wav"] = test::monoWav(3000);
    files.files["sounds/Noise.wav"] = "not a wav at all";
    std::unique_ptr<RecordingSoundDevice> d;
    if (withDevice) {
      d = std::make_unique<RecordingSoundDevice>();
      // The raw pointer is taken before ownership moves into out. It stays null without a device,
      // so such tests must not use it.
      device = d.get();
    }
    out = std::make_unique<VoiceOutput>(
        std::move(d), files, [this](const std::string& m) { lines.push_back(m); }, [this] { return off; });
  }
  int linesWith(const std::string& text) const {
    int n = 0;
    // Adds 1 per matching line, however often the text occurs in that line.
    for (const std::string& l : lines) n += l.find(text) != std::string::npos;
    return n;
  }
  // The two helpers differ in the fifth value, which marks a one-shot; the fourth asks for
  // looping.
  static AudioPlay main(int id, const char* clip, bool loop = false) { return {id, clip, 1, loop, false, 0}; }
  static AudioPlay oneShot(int id, const char* clip) { return {id, clip, 1, false, true, 0}; }
};

TEST(VoiceOutput, HandsTheDeviceEveryUsableClipAndNamesEachMissingClipOnce) {
  Sound s;
  EXPECT_TRUE(s.out->hasDevice());
  // Noise is missing because its file failed to parse, so later it is treated like a clip that was
  // never listed.
  EXPECT_EQ(s.device->clips, (std::vector<std::string>{"Pop", "music"}));
  EXPECT_EQ(s.linesWith("sounds/Noise.wav: not a WAV"), 1);
  EXPECT_EQ(s.linesWith("no audio device"), 0);

  const int id = s.out->newSourceId();
  for (const char* clip : {"NoSuchClip", "Noise", "NoSuchClip", "Noise", "NoSuchClip"})
    s.out->play(Sound::oneShot(id, clip));
  EXPECT_EQ(s.linesWith("no sound for clip \"NoSuchClip\""), 1);
  EXPECT_EQ(s.linesWith("no sound for clip \"Noise\""), 1);
  EXPECT_EQ(s.device->starts, 0);
  // Asking again after a good clip played still says nothing new.
  s.out->play(Sound::oneShot(id, "Pop"));
  s.out->play(Sound::oneShot(id, "NoSuchClip"));
  // Two in total: one line for each of the two unusable names.
  EXPECT_EQ(s.linesWith("no sound for clip"), 2);
  EXPECT_EQ(s.device->playingCount("Pop"), 1);
}

TEST(VoiceOutput, WithoutADeviceSaysSoOnceAndKnowsClipLengthsAllTheSame) {
  Sound s(false);
  EXPECT_FALSE(s.out->hasDevice());
  EXPECT_EQ(s.linesWith("no audio device"), 1);
  EXPECT_FLOAT_EQ(s.out->clipLength("Pop"), 0.25f);
  EXPECT_FLOAT_EQ(s.out->clipLength("music"), 3.0f);
  const int id = s.out->newSourceId();
  s.out->play(Sound::oneShot(id, "NoSuchClip"));
  s.out->play(Sound::main(id, "music", true));
  s.out->update();
  s.out->stop(id);
  // Playing the unknown clip adds no third line, since without a device nothing could sound
  // anyway.
  EXPECT_EQ(s.lines.size(), 2u) << "only the device line and the broken clip";
}

TEST(VoiceOutput, ASourceHasOneMainVoiceWithItsOneShotsLayeredOver) {
  Sound s;
  const int id = s.out->newSourceId(), other = s.out->newSourceId();
  s.out->play(Sound::main(id, "music", true));
  s.out->play(Sound::oneShot(id, "Pop"));
  s.out->play({id, "Pop", 1, true, true, 0});  // a one-shot asked to loop still plays once
  s.out->play(Sound::main(other, "music", true));
  EXPECT_EQ(s.device->playingCount("music"), 2);
  // The one-shot sent with the loop flag is counted here too; the later check that no Pop loops
  // shows the flag was dropped.
  EXPECT_EQ(s.device->playingCount("Pop"), 2);

  s.out->play(Sound::main(id, "Pop"));  // replaces the source's music, keeps its one-shots
  EXPECT_EQ(s.device->playingCount("music"), 1);
  // Two one-shots plus the new main voice.
  EXPECT_EQ(s.device->playingCount("Pop"), 3);
  for (const auto& v : s.device->voices)
    if (v.playing && v.clip == "music") {
      EXPECT_TRUE(v.loop);
    }
  for (const auto& v : s.device->voices) EXPECT_FALSE(v.playing && v.clip == "Pop" && v.loop);

  // Reaches all three voices of this source, main and one-shots alike, while the other source's
  // music stays at 1.
  s.out->setVolume(id, 0.2f);
  for (const auto& v : s.device->voices)
    if (v.playing) {
      EXPECT_FLOAT_EQ(v.gain, v.clip == "music" ? 1.0f : 0.2f) << v.clip;
    }

  s.out->stop(id);
  EXPECT_EQ(s.device->playingCount("Pop"), 0);
  EXPECT_EQ(s.device->playingCount("music"), 1) << "the other source plays on";
}

TEST(VoiceOutput, AFullPoolGivesUpAOneShotBeforeALoopAndFinishedVoicesComeBack) {
  Sound s;
  const int music = s.out->newSourceId();
  s.out->play(Sound::main(music, "music", true));
  const int pops = s.out->newSourceId();
  // Starts at 1 because the music already holds a voice, so this fills the pool exactly.
  for (int i = 1; i < VoiceOutput::kVoices; ++i) s.out->play(Sound::oneShot(pops, "Pop"));
  ASSERT_EQ(s.device->playingCount("Pop"), VoiceOutput::kVoices - 1);

  // One more of each: the music never drops out.
  s.out->play(Sound::oneShot(pops, "Pop"));
  // A new source each time, since a second main sound on the same source would replace its first
  // voice instead of needing another.
  s.out->play(Sound::main(s.out->newSourceId(), "music", true));
  EXPECT_EQ(s.device->playingCount("music"), 2);
  EXPECT_EQ(s.device->playingCount("Pop"), VoiceOutput::kVoices - 2);

  // With every voice a main one, a new sound has no voice and nothing is cut.
  for (int i = 2; i < VoiceOutput::kVoices; ++i) s.out->play(Sound::main(s.out->newSourceId(), "music"));
  ASSERT_EQ(s.device->playingCount("music"), VoiceOutput::kVoices);
  s.out->play(Sound::main(s.out->newSourceId(), "Pop"));
  EXPECT_EQ(s.device->playingCount("Pop"), 0);
  EXPECT_EQ(s.device->playingCount("music"), VoiceOutput::kVoices);

  // A voice whose clip ran out is freed by the frame's update and used again.
  s.device->finish(5);
  s.out->update();
  // The empty clip name marks the voice as free. It is the only free one, so the next sound must
  // land on index 5.
  EXPECT_EQ(s.device->voices[5].clip, "");
  s.out->play(Sound::main(s.out->newSourceId(), "Pop"));
  EXPECT_EQ(s.device->voices[5].clip, "Pop");
  EXPECT_TRUE(s.device->voices[5].playing);
}

TEST(VoiceOutput, SoundsSwitchedOffStopWhatPlaysAndStartNothing) {
  Sound s;
  const int id = s.out->newSourceId();
  s.out->play(Sound::main(id, "music", true));
  s.out->play(Sound::oneShot(id, "Pop"));
  s.off = true;
  // The switch is read through a callback, so the change takes effect at this update without a
  // call to stop.
  s.out->update();
  EXPECT_EQ(s.device->playingCount("music") + s.device->playingCount("Pop"), 0);
  // Compared as a count of starts, because a sound started and stopped at once would not show as
  // playing.
  const int starts = s.device->starts;
  s.out->play(Sound::main(id, "music", true));
  s.out->play(Sound::oneShot(id, "NoSuchClip"));
  EXPECT_EQ(s.device->starts, starts);
  EXPECT_EQ(s.linesWith("no sound for clip"), 0) << "nothing is asked of the device while off";
  s.off = false;
  s.out->play(Sound::main(id, "music", true));
  EXPECT_EQ(s.device->playingCount("music"), 1);
}

}  // namespace
}  // namespace platform
