// Particles from recorded bursts: where they are, that they fade and end, and which systems'
// bursts are drawn.
#include "render/particles/particle_list.h"

#include <gtest/gtest.h>

#include "tests/render/render_test_support.h"

namespace render {
namespace {

// One fixed burst feeds the tests of single particles, which ask for a particle by its index and
// its age in seconds since the burst. The last test instead runs a world, lets its systems record
// bursts and collects what is still alive.
engine::ParticleBurst burst() {
  engine::ParticleBurst b;
  b.time = 2;
  b.count = 20;
  b.position = {1, 0, 5};
  b.speed = 4;
  b.size = 0.5f;
  b.lifetime = 1;
  b.color = {1, 0.5f, 0, 1};
  return b;
}

TEST(Particle, LeavesItsBurstPointSpreadsFadesAndEnds) {
  engine::ParticleBurst b = burst();
  Particle first, early, late, again;
  ASSERT_TRUE(particleAt(b, 3, 0, first));
  EXPECT_NEAR(first.position.x, 1, 1e-4f);
  EXPECT_NEAR(first.position.z, 5, 1e-4f);
  ASSERT_TRUE(particleAt(b, 3, 0.2, early));
  ASSERT_TRUE(particleAt(b, 3, 0.9, late));
  EXPECT_LT(late.color.a, early.color.a);
  EXPECT_LT(late.size, early.size);
  for (int i = 0; i < b.count; ++i) {
    Particle p;
    ASSERT_TRUE(particleAt(b, i, 0.95, p));
    // The particle's lower edge, half its size below its centre, must stay at or above the burst
    // height even near the end of its life.
    EXPECT_GE(p.position.y - p.size / 2, b.position.y - 1e-4f) << "particle " << i << " sank below its burst";
  }
  // The lifetime of 1 is an open end: age 0.95 still shows, age 1.0 does not, and a negative age
  // is before the burst.
  EXPECT_FALSE(particleAt(b, 3, 1.0, again));
  EXPECT_FALSE(particleAt(b, 3, -0.1, again));
  // The same burst gives the same particle; other indices go other ways.
  ASSERT_TRUE(particleAt(b, 3, 0.2, again));
  EXPECT_EQ(again.position, early.position);
  Particle other;
  ASSERT_TRUE(particleAt(b, 4, 0.2, other));
  EXPECT_NE(other.position, early.position);
}

TEST(Particle, ABurstWithoutLifetimeShowsNothing) {
  engine::ParticleBurst b = burst();
  b.lifetime = 0;
  Particle p;
  EXPECT_FALSE(particleAt(b, 0, 0, p));
}

class ParticleCollect : public render_test::RenderWorldTest {};

TEST_F(ParticleCollect, DrawsLiveBurstsOfEnabledSystemsUpToTheLimit) {
  load({{{"name", "Fx"}, {"components", {{{"type", "ParticleSystem"}, {"burstCount", 30}, {"startLifetime", 1}}}}},
        {{"name", "OffFx"}, {"components", {{{"type", "ParticleSystem"}, {"burstCount", 30}, {"enabled", false}}}}}});
  world->runFrame(1.0 / 60);
  // The disabled system would bring the count to 60 if its burst were drawn.
  EXPECT_EQ(collectParticles(*world, 1000).size(), 30u);
  EXPECT_EQ(collectParticles(*world, 7).size(), 7u);
  // Ninety more frames are 1.5 seconds, past the one-second lifetime.
  for (int i = 0; i < 90; ++i) world->runFrame(1.0 / 60);
  EXPECT_TRUE(collectParticles(*world, 1000).empty());
}

}  // namespace
}  // namespace render
