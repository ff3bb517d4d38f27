// The app's life cycle: while it is away nothing of the game runs and the sound holds, the real
// clock goes on, and every active component hears of each change once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/audio_output.h"
#include "engine/engine.h"
#include "engine/tween/tween_manager.h"

namespace {

// Counts the callbacks it gets, so a test can compare the numbers before and after a pause.
class Listener : public engine::Component {
 public:
  static constexpr const char* kTypeName = "PauseListener";
  std::vector<bool> heard;
  int frames = 0;
  int steps = 0;
  void onApplicationPause(bool paused) override { heard.push_back(paused); }
  void update() override { ++frames; }
  void fixedUpdate() override { ++steps; }
  static void reflect(engine::TypeBuilder<Listener>&) {}
};

// The recorder is declared before the world, so it is built first and the fixture lets go of it
// last.
struct ApplicationPause : testing::Test {
  std::shared_ptr<engine::RecordingAudioOutput> audio = std::make_shared<engine::RecordingAudioOutput>();
  std::unique_ptr<engine::World> world;
  void SetUp() override {
    engine::WorldSetup setup;
    setup.audio = audio;
    world = std::make_unique<engine::World>(setup);
  }
};

TEST_F(ApplicationPause, AwayNothingRunsButTheRealClockAndBackEverythingGoesOn) {
  auto* on = world->createObject("On")->addComponent<Listener>();
  engine::GameObject* hidden = world->createObject("Hidden");
  auto* off = hidden->addComponent<Listener>();
  // Switched off before the first pause, so this listener must miss both changes.
  hidden->setActive(false);
  float tweened = 0;
  // The tween lasts 1 s and the first frame takes it only to about a tenth, so there is room to
  // see it hold still and then move on.
  world->tweens().value(0.f, 1.f, 1.f, [&](float v) { tweened = v; });
  world->runFrame(0.1);
  // Baselines are read after one normal frame, so the checks compare against a game that was
  // already running.
  const int frames = on->frames, steps = on->steps;
  const float tweenBefore = tweened;
  const double game = world->time().time, real = world->time().unscaledTime;

  world->setApplicationPaused(true);
  world->setApplicationPaused(true);  // told once per change
  // Ten frames of 60 s give the 600 s by which the real clock must advance while game time stays
  // exactly equal.
  for (int i = 0; i < 10; ++i) world->runFrame(60);
  EXPECT_EQ(on->frames, frames);
  EXPECT_EQ(on->steps, steps);
  EXPECT_EQ(tweened, tweenBefore);
  EXPECT_EQ(world->time().time, game);
  EXPECT_DOUBLE_EQ(world->time().unscaledTime, real + 600) << "the time away is real time";

  world->setApplicationPaused(false);
  world->runFrame(0.1);
  // Just one more update after coming back: the ten frames spent away are not made up.
  EXPECT_EQ(on->frames, frames + 1);
  EXPECT_GT(tweened, tweenBefore);
  EXPECT_EQ(on->heard, (std::vector<bool>{true, false}));
  EXPECT_TRUE(off->heard.empty()) << "an inactive object is not told";
  // The output, too, hears each change once, although the pause was set twice.
  EXPECT_EQ(audio->pauses, (std::vector<bool>{true, false}));
}

}  // namespace
