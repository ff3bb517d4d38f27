// Collectables, the magnet and the ad-gated bonuses, with the rewarded video watched, closed or
// not available.
#include "game/level/level_manager.h"
#include "tests/support/case_names.h"
#include "tests/track/track_world.h"

namespace tracktest {
namespace {

// Plays small levels in a simulated track world: a test loads placed objects and a starting
// number, lets time run, then reads the number, the stored value, whether the object is still
// active and what was played or sent. Where a video is involved, the viewer's choice is set after
// loading and before time runs, so it is in place when the player reaches the object. Collectables
// and the magnet have tests of their own, while the other bonuses share one test body fed by a
// table.
struct BonusRules : TrackWorld {};

TEST_F(BonusRules, CollectablesAddTheirValueAndHideTheSecondSilentlyWhileTheSoundPlays) {
  load(level({at("Collectable", 5, {{"NumberValue", {{"Value", 3}}}}, "C"),
              at("Collectable", 8, {{"NumberValue", {{"Value", 1}}}}, "D")}),
       5);
  seconds(1.2);
  // The start of 5 plus 3 plus 1. The number on show and the stored value are read separately
  // because both must follow each pick-up.
  EXPECT_EQ(number().number, 9);
  EXPECT_EQ(value().Value, 9);
  EXPECT_FALSE(track("C")->activeSelf());
  EXPECT_FALSE(track("D")->activeSelf());
  EXPECT_FLOAT_EQ(playerObject().transform().localScale->x, 1.2f);
  // An exact count: two pick-ups must give one play, so a second sound fails the test just as a
  // missing one does.
  EXPECT_EQ(plays("NumAdd"), 1u);
}

TEST_F(BonusRules, MagnetWithoutAnAdStays) {
  load(level({at("Magnet", 5, {}, "M")}), 4);
  ads().rewarded = services::RewardedChoice::None;
  seconds(1);
  EXPECT_TRUE(track("M")->activeSelf());
  EXPECT_FALSE(game::GameManager::session(*world).IsMagnet);
}

// One bonus and one viewer's choice. shown is expected of both the number and the stored value,
// and hidden says whether the object is inactive afterwards. The listed events must have been
// sent, but others are not looked for.
struct BonusCase {
  const char* name;
  const char* templ;
  json fields;
  const char* rewarded;  // the stand-in's choice
  int shown;
  bool hidden;
  std::vector<std::string> events;
};

// TrackWorld is already a test fixture, so only the parameter interface is added; TestWithParam
// would bring in a second testing::Test base.
struct AdGatedBonus : TrackWorld, testing::WithParamInterface<BonusCase> {};

TEST_P(AdGatedBonus, GrantsOnlyAWatchedVideo) {
  const BonusCase& c = GetParam();
  load(level({at(c.templ, 5, c.fields, "B")}), 4);
  // Any text other than "watch" or "close" counts as no video, so a misspelt choice quietly tests
  // that case.
  ads().rewarded = std::string(c.rewarded) == "watch"   ? services::RewardedChoice::Watch
                   : std::string(c.rewarded) == "close" ? services::RewardedChoice::Close
                                                        : services::RewardedChoice::None;
  seconds(1);
  EXPECT_EQ(number().number, c.shown);
  EXPECT_EQ(value().Value, c.shown);
  EXPECT_EQ(!track("B")->activeSelf(), c.hidden);
  for (auto& e : c.events) EXPECT_TRUE(sent(e)) << e;
}

// Every case starts from 4. Watching gives 4 + 5 = 9, 4 x 3 = 12 with IsMultiply set, where the 5
// is left out, or 4 x 5 = 20. Closing early leaves 4 but still uses up the object, whereas without
// a video the object stays too.
INSTANTIATE_TEST_SUITE_P(
    Cases, AdGatedBonus,
    testing::Values(
        BonusCase{"AdditionWatched",
                  "RewardedAddition",
                  {{"MuliplicationValue", {{"MultiplierNumber", 5}}}},
                  "watch",
                  9,
                  true,
                  {"5RewardHit_Addition1", "Add_Number_RewardCompleted1"}},
        BonusCase{"MultiplyWatched",
                  "RewardedAddition",
                  {{"MuliplicationValue", {{"MultiplierNumber", 5}, {"mulplicationValue", 3}, {"IsMultiply", true}}}},
                  "watch",
                  12,
                  true,
                  {"5RewardHit_Addition1", "5X_RewardCompleted1"}},
        BonusCase{"AdditionClosedEarlyIsLost",
                  "RewardedAddition",
                  {{"MuliplicationValue", {{"MultiplierNumber", 5}}}},
                  "close",
                  4,
                  true,
                  {"5RewardHit_Addition1"}},
        BonusCase{"AdditionWithoutAnAdStays",
                  "RewardedAddition",
                  {{"MuliplicationValue", {{"MultiplierNumber", 5}}}},
                  "none",
                  4,
                  false,
                  {"5RewardHit_Addition1"}},
        BonusCase{"FiveTimesWatched",
                  "Reward5X",
                  json::object(),
                  "watch",
                  20,
                  true,
                  {"5X_RewardHit1", "5X_RewardCompleted1"}},
        BonusCase{"FiveTimesWithoutAnAdStays", "Reward5X", json::object(), "none", 4, false, {"5X_RewardHit1"}}),
    test::ByName());

TEST_F(BonusRules, MagnetWatchedSwitchesTheLevelMagnetOn) {
  load(level({at("Magnet", 5, {}, "M"), at("Collectable", 30, {{"NumberValue", {{"Value", 1}}}}, "C")}), 4);
  seconds(0.8);
  EXPECT_FALSE(track("M")->activeSelf());
  // This flag belongs to the level manager; the test without an ad reads the session's IsMagnet
  // instead.
  EXPECT_TRUE(game::LevelManager::Instance(*world)->IsMagnetIsMagnetCollect);
  // The collectable now has a pick-up range: entering it only starts the pull.
  ASSERT_TRUE(runUntil([&] { return track("C")->getComponent<player::NumberValue>()->IsMagnetActive; }, 3));
  // The pull has begun but nothing is added yet. The value goes from 4 to 5 only by the time the
  // collectable has gone inactive, which the next wait looks for.
  EXPECT_EQ(value().Value, 4);
  ASSERT_TRUE(runUntil([&] { return !track("C")->activeSelf(); }, 3));
  EXPECT_EQ(value().Value, 5);
}

}  // namespace
}  // namespace tracktest
