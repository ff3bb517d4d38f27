/*
 * Checks what a particle system hands to a renderer and how long it counts as playing. The fixture
 * loads a scene with one object and returns its live component, which the tests drive by
 * operations and fixed frames. Bursts pile up as plain records until takeBursts() empties them, so
 * the counts checked here are totals since the load.
 */
#include "engine/anim/particle_system.h"

#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/register_engine_types.h"
#include "tests/support/case_names.h"

using nlohmann::json;

namespace {

// An eighth of a second is exact in binary, so eight frames add up to exactly 1 s with no rounding
// at the edges the tests probe.
constexpr double kDt = 0.125;

class ParticleSystemTest : public testing::Test {
 protected:
  engine::World world;

  void SetUp() override { engine::registerEngineTypes(world.types()); }
  engine::ParticleSystem& load(json fields) {
    fields["type"] = "ParticleSystem";
    world.loadSceneFromJson(
        "Test", {{"objects",
                  json::array({{{"name", "Pop"}, {"position", {1, 2, 3}}, {"components", json::array({fields})}}})}});
    // The streamed text is evaluated only when the check fails, so front() is not called on an
    // empty log.
    EXPECT_TRUE(world.log().lines().empty()) << world.log().lines().front().text;
    return *world.find("Pop")->getComponent<engine::ParticleSystem>();
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) world.runFrame(kDt);
  }
};

TEST_F(ParticleSystemTest, PlayRecordsOneBurstDescribedForTheRenderer) {
  engine::ParticleSystem& ps = load({{"playOnAwake", false},
                                     {"burstCount", 12},
                                     {"startSpeed", 3},
                                     {"startSize", 0.5},
                                     {"startLifetime", 0.75},
                                     {"startColor", "#ff0000"}});
  EXPECT_TRUE(ps.bursts().empty());
  EXPECT_FALSE(ps.isPlaying());
  ps.callOperation("Play");
  ASSERT_EQ(ps.bursts().size(), 1u);
  const engine::ParticleBurst& b = ps.bursts()[0];
  EXPECT_EQ(b.count, 12);
  EXPECT_EQ(b.position, (engine::Vec3{1, 2, 3}));
  EXPECT_FLOAT_EQ(b.speed, 3);
  EXPECT_FLOAT_EQ(b.size, 0.5f);
  EXPECT_FLOAT_EQ(b.lifetime, 0.75f);
  EXPECT_EQ(b.color, (engine::Color{1, 0, 0, 1}));
  // Taking the bursts hands them over and leaves the list empty, so none is drawn twice.
  EXPECT_EQ(ps.takeBursts().size(), 1u);
  EXPECT_TRUE(ps.bursts().empty());
}

struct PlayingCase {
  const char* name;
  json fields;
  int framesStillPlaying;
  bool playingAfterFourMore;
  size_t bursts;  // after both waits
};

// The waits end at 0.875 s and 1.375 s. A one-off must outlast the first and be over by the
// second, whichever of duration and lifetime is the longer.
const PlayingCase kPlayingCases[] = {
    {"a one-off plays for its duration", {{"duration", 1}, {"startLifetime", 0.25}}, 7, false, 1},
    {"a one-off plays while its particles live", {{"duration", 0.25}, {"startLifetime", 1}}, 7, false, 1},
    // One burst at the start of each 0.5 s cycle: at 0, 0.5 and 1.0 in the first 11 frames.
    {"a looping system bursts every cycle", {{"duration", 0.5}, {"looping", true}}, 7, true, 3},
};

class ParticlePlaying : public ParticleSystemTest, public testing::WithParamInterface<PlayingCase> {};

TEST_P(ParticlePlaying, UntilItsTimeIsUp) {
  SCOPED_TRACE(GetParam().name);
  engine::ParticleSystem& ps = load(GetParam().fields);  // plays on awake
  EXPECT_TRUE(ps.isPlaying());
  frames(GetParam().framesStillPlaying);
  EXPECT_TRUE(ps.isPlaying());
  frames(4);
  EXPECT_EQ(ps.isPlaying(), GetParam().playingAfterFourMore);
  EXPECT_EQ(ps.bursts().size(), GetParam().bursts);
}

INSTANTIATE_TEST_SUITE_P(Systems, ParticlePlaying, testing::ValuesIn(kPlayingCases), test::ByName());

TEST_F(ParticleSystemTest, StopAndSwitchingOffEndPlaying) {
  engine::ParticleSystem& ps = load({{"looping", true}});
  ps.callOperation("Stop");
  EXPECT_FALSE(ps.isPlaying());
  frames(20);
  EXPECT_EQ(ps.bursts().size(), 1u);  // no more cycles once stopped

  ps.play();
  // By now there are two bursts, one from playing on awake and one from play() above. The calls
  // made while inactive must leave it at two.
  world.find("Pop")->setActive(false);
  EXPECT_FALSE(ps.isPlaying());
  ps.play();  // an inactive system neither plays nor bursts
  ps.emit(5);
  EXPECT_FALSE(ps.isPlaying());
  EXPECT_EQ(ps.bursts().size(), 2u);
}

}  // namespace
