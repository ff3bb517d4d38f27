// The revive panel in the shipped gameplay scene: the delayed no-thanks control, the countdown
// that ends in an interstitial and a restart, and the shown seconds.
#include "economy/popups/revive_pannel_control.h"

#include <gtest/gtest.h>

#include "engine/audio/audio_output.h"
#include "engine/ui/text.h"
#include "tests/support/game_fixture.h"

namespace {

constexpr const char* kPanel = "Canvas/RevivePannel";
constexpr const char* kNoThanks = "Canvas/RevivePannel/NoThanks";

struct RevivePanel : test::GameFixture {
  void SetUp() override {
    GameFixture::SetUp();
    loadGameplay();
  }
  std::string secondsShown() {
    return object(std::string(kPanel) + "/Clock/Seconds").getComponent<engine::Text>()->text;
  }
  size_t loads() { return world->sceneLoads().size(); }
  // Audible ticks: the clip played at a volume above nothing.
  size_t ticks() {
    size_t n = 0;
    for (auto& r : dynamic_cast<engine::RecordingAudioOutput&>(world->audio()).records)
      n += r.clip == "Countdown" && r.volume > 0;
    return n;
  }
};

// The two waits bracket the 2 s mark: the control is still hidden after one frame and 1.9 s, and
// it is out once 0.2 s more have passed.
TEST_F(RevivePanel, NoThanksComesTwoSecondsAfterThePanel) {
  object(kPanel).setActive(true);
  frames(1);
  EXPECT_FALSE(active(kNoThanks));
  seconds(1.9);
  EXPECT_FALSE(active(kNoThanks));
  seconds(0.2);
  EXPECT_TRUE(active(kNoThanks));
}

TEST_F(RevivePanel, CountdownEndsInAnInterstitialAndARestart) {
  // The count so far, so that the gameplay scene loaded in SetUp does not enter the comparison
  // below.
  const size_t before = loads();
  object(kPanel).setActive(true);
  frames(1);
  EXPECT_EQ(secondsShown(), "5");
  seconds(2.5);
  // About 2.5 s are left here, and the part second is shown rounded up to 3.
  EXPECT_EQ(secondsShown(), "3");
  seconds(2.4);
  EXPECT_TRUE(adKinds("ShowAd").empty());
  EXPECT_EQ(loads(), before);
  seconds(0.3);
  EXPECT_EQ(adKinds("ShowAd"), std::vector<std::string>{"INTERSTITIAL"});
  EXPECT_EQ(loads(), before + 1);
}

TEST_F(RevivePanel, ShowingItAgainStartsTheCountdownAfresh) {
  object(kPanel).setActive(true);
  // Three seconds use up most of the countdown and bring the no-thanks control out. If the
  // remaining 2 s were kept through the hiding, the 4.5 s wait below would run past the end and
  // show the ad.
  seconds(3);
  object(kPanel).setActive(false);
  object(kPanel).setActive(true);
  frames(1);
  EXPECT_EQ(secondsShown(), "5");
  EXPECT_FALSE(active(kNoThanks));
  seconds(4.5);
  EXPECT_TRUE(adKinds("ShowAd").empty());
}

// One tick as each second starts (5, 4, 3, 2, 1), none at the end; silent with the sound off.
TEST_F(RevivePanel, TheCountdownTicksOncePerSecondUnlessTheSoundIsOff) {
  struct Case {
    int soundsOff;
    size_t afterHalf, afterThreeAndAHalf, atTheEnd;
  };
  for (Case c : {Case{0, 1, 4, 5}, Case{1, 0, 0, 0}}) {
    SCOPED_TRACE(c.soundsOff ? "sound off" : "sound on");
    boot();
    store->setInt("gamesounds", c.soundsOff);
    loadGameplay();
    object(kPanel).setActive(true);
    seconds(0.5);
    EXPECT_EQ(ticks(), c.afterHalf);
    seconds(3);
    EXPECT_EQ(ticks(), c.afterThreeAndAHalf);
    seconds(2);
    EXPECT_EQ(ticks(), c.atTheEnd);
  }
}

}  // namespace
