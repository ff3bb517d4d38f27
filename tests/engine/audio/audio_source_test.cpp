/*
 * Checks what an audio source asks of its output and how long it reports that it is playing. The
 * world gets a recorder in place of a real device, and the tests read the plays, stops and volume
 * changes noted there. Clip lengths are told to the recorder in SetUp, and the fixed frames are
 * then counted against them.
 */
#include "engine/audio/audio_source.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/audio/audio_output.h"
#include "engine/engine.h"
#include "engine/register_engine_types.h"
#include "tests/support/case_names.h"

using nlohmann::json;

namespace {

constexpr double kDt = 0.125;

class AudioSourceTest : public testing::Test {
 protected:
  std::shared_ptr<engine::RecordingAudioOutput> out;
  std::unique_ptr<engine::World> world;

  // Some tests call this again for each of their cases, so it must build a fresh recorder and
  // world every time, not only once per test.
  void SetUp() override {
    out = std::make_shared<engine::RecordingAudioOutput>();
    // The old world goes before the new one is built. By then out already points to the new
    // recorder, so nothing the old world does on its way out can show up in the new records.
    world.reset();
    engine::WorldSetup setup;
    setup.audio = out;
    world = std::make_unique<engine::World>(setup);
    engine::registerEngineTypes(world->types());
    // Only these two clips get a length. Any other name, such as Beep below, is an unknown clip.
    out->setClipLength("NumAddsound", 0.5);
    out->setClipLength("WinSound", 2);
  }
  // One object "Speaker" with an AudioSource of the fields given.
  engine::AudioSource& load(json fields, bool active = true) {
    fields["type"] = "AudioSource";
    world->loadSceneFromJson(
        "Test",
        {{"objects", json::array({{{"name", "Speaker"}, {"active", active}, {"components", json::array({fields})}}})}});
    // A load that logs anything fails the test here, so later checks on the log can put its lines
    // down to what the test did afterwards.
    EXPECT_TRUE(world->log().lines().empty()) << world->log().lines().front().text;
    return *world->find("Speaker")->getComponent<engine::AudioSource>();
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) world->runFrame(kDt);
  }
};

TEST_F(AudioSourceTest, OneShotRecordsTheClipWithTheSourceVolume) {
  engine::AudioSource& s = load({{"playOnAwake", false}, {"volume", 0.5}});
  s.callOperation("PlayOneShot", "NumAddsound");  // as a button binding calls it
  ASSERT_EQ(out->records.size(), 1u);
  const engine::AudioPlay& p = out->records[0];
  EXPECT_EQ(p.clip, "NumAddsound");
  EXPECT_TRUE(p.oneShot);
  EXPECT_FALSE(p.loop);
  EXPECT_FLOAT_EQ(p.volume, 0.5f);
  // The id ties a record to its source, and stops are matched by it too. It must not be zero.
  EXPECT_EQ(p.sourceId, s.sourceId());
  EXPECT_NE(s.sourceId(), 0);
}

// The volume is clamped to 0 to 1 on its way out: 3 arrives as 1 and -1 as 0, while mute gives 0
// whatever the volume.
TEST_F(AudioSourceTest, MutedOrOutOfRangeVolumesReachTheOutputWithinRange) {
  const std::pair<json, float> cases[] = {
      {{{"mute", true}}, 0.f}, {{{"volume", 3}}, 1.f}, {{{"volume", -1}}, 0.f}, {{{"volume", 0.25}}, 0.25f}};
  for (auto& [fields, expected] : cases) {
    SetUp();
    json f = fields;
    // Without this the source would try to play on awake, and the record count below should come
    // from playOneShot alone.
    f["playOnAwake"] = false;
    load(f).playOneShot("NumAddsound");
    ASSERT_EQ(out->records.size(), 1u);
    EXPECT_FLOAT_EQ(out->records[0].volume, expected) << fields.dump();
  }
}

struct PlayingCase {
  const char* name;
  json fields;
  bool oneShot;  // PlayOneShot(clip) instead of Play()
  double timeScale;
  int playingFrames;  // isPlaying reads true after this many frames ...
  bool playingLater;  // ... and this after 8 frames more
};

// Three frames make 0.375 s, inside the 0.5 s clip, and eleven make 1.375 s, past it and past the
// one second of an unknown clip, but not past the 2 s clip. Seven frames, 0.875 s, show that the
// unknown clip lasts longer than the short one.
const PlayingCase kPlayingCases[] = {
    {"a clip plays for its length", {{"clip", "NumAddsound"}}, false, 1, 3, false},
    {"a one-shot plays for its length", {}, true, 1, 3, false},
    {"an unknown clip counts as one second", {{"clip", "Beep"}}, false, 1, 7, false},
    {"a looping clip keeps playing", {{"clip", "NumAddsound"}, {"loop", true}}, false, 1, 3, true},
    {"a paused game does not hold the sound", {{"clip", "NumAddsound"}}, false, 0, 3, false},
    {"a long clip outlasts a short one", {{"clip", "WinSound"}}, false, 1, 3, true},
};

class AudioSourcePlaying : public AudioSourceTest, public testing::WithParamInterface<PlayingCase> {};

TEST_P(AudioSourcePlaying, ForTheLengthOfTheClip) {
  const PlayingCase& c = GetParam();
  SCOPED_TRACE(c.name);
  json f = c.fields;
  // The one-shot case has null fields, and a null json turns into an object when its first key is
  // set.
  f["playOnAwake"] = false;
  engine::AudioSource& s = load(f);
  // At scale 0 the game clock stands still, yet the clip must still end, so its length has to be
  // counted in real time.
  world->setTimeScale(c.timeScale);
  EXPECT_FALSE(s.isPlaying());
  if (c.oneShot)
    s.playOneShot("NumAddsound");
  else
    s.play();
  EXPECT_TRUE(s.isPlaying());
  frames(c.playingFrames);
  EXPECT_TRUE(s.isPlaying());
  frames(8);
  EXPECT_EQ(s.isPlaying(), c.playingLater);
}

INSTANTIATE_TEST_SUITE_P(Sources, AudioSourcePlaying, testing::ValuesIn(kPlayingCases), test::ByName());

TEST_F(AudioSourceTest, PlayOnAwakeStartsTheClipWhenTheSceneLoads) {
  // playOnAwake is left out here, so this also pins down that it is on by default.
  engine::AudioSource& s = load({{"clip", "WinSound"}, {"loop", true}});
  ASSERT_EQ(out->records.size(), 1u);
  EXPECT_EQ(out->records[0].clip, "WinSound");
  EXPECT_TRUE(out->records[0].loop);
  EXPECT_FALSE(out->records[0].oneShot);
  EXPECT_TRUE(s.isPlaying());
}

// Sound switched off in the settings disables the sources; the game still asks them to play.
TEST_F(AudioSourceTest, ADisabledOrInactiveSourcePlaysNothing) {
  const std::pair<json, bool> cases[] = {{{{"enabled", false}}, true}, {json::object(), false}};
  for (auto& [fields, active] : cases) {
    SetUp();
    json f = fields;
    f["clip"] = "NumAddsound";
    engine::AudioSource& s = load(f, active);
    s.play();
    s.playOneShot("NumAddsound");
    EXPECT_TRUE(out->records.empty()) << fields.dump();
    EXPECT_FALSE(s.isPlaying());
    // load() expects an empty log, so these lines come from the two play calls and not from the
    // scene.
    EXPECT_FALSE(world->log().lines().empty());  // said why, and went on
  }
}

TEST_F(AudioSourceTest, SwitchingOffStopsTheSound) {
  engine::AudioSource& s = load({{"clip", "WinSound"}, {"loop", true}});
  frames(2);
  world->find("Speaker")->setActive(false);
  EXPECT_FALSE(s.isPlaying());
  ASSERT_EQ(out->stops.size(), 1u);
  EXPECT_EQ(out->stops[0], s.sourceId());
  world->find("Speaker")->setActive(true);  // plays on awake again
  EXPECT_TRUE(s.isPlaying());
  // One play from the load and one from switching the object back on.
  EXPECT_EQ(out->playCount("WinSound"), 2u);
}

TEST_F(AudioSourceTest, StopEndsOneShotsAndMainVoiceAlike) {
  engine::AudioSource& s = load({{"clip", "WinSound"}});
  s.playOneShot("NumAddsound");
  s.callOperation("Stop");
  EXPECT_FALSE(s.isPlaying());
  // A single stop for the source covers the one-shot and the clip started on awake. Stopping again
  // while silent must send nothing more.
  EXPECT_EQ(out->stops.size(), 1u);
  s.stop();  // nothing left to stop
  EXPECT_EQ(out->stops.size(), 1u);
}

TEST_F(AudioSourceTest, AVolumeWrittenWhilePlayingReachesTheOutput) {
  engine::AudioSource& s = load({{"clip", "WinSound"}, {"loop", true}});
  // The fields are written directly, with no setter to pass the change on. The source picks it up
  // during a frame, which is why one is run after each write.
  s.volume = 0.3f;
  frames(1);
  s.mute = true;
  frames(1);
  // Exactly two changes: starting the clip does not count as one, and the second reads 0 because
  // mute overrides the 0.3 still in the field.
  ASSERT_EQ(out->volumeChanges.size(), 2u);
  EXPECT_FLOAT_EQ(out->volumeChanges[0].volume, 0.3f);
  EXPECT_FLOAT_EQ(out->volumeChanges[1].volume, 0.f);
}

}  // namespace
