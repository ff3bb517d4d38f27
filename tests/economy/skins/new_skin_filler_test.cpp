// The skin-progress panel on the completion of the 3rd level, in the shipped gameplay scene: the
// key set-up, which skin fills and how far, the count, the unlock for a video and the decline.
#include "economy/skins/new_skin_filler.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/mesh/mesh_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "player/number.h"
#include "tests/support/case_names.h"
#include "tests/support/game_fixture.h"

namespace {

constexpr const char* kPanel = "Canvas/SkinFillenUnlockPannel";

// Tests write their stored values before complete(), because loading the scene leaves the store as
// it is and the panel picks its skin from those values when it shows. A Skin key holds 0 for
// locked, 1 for unlocked and 2 for declined.
struct SkinProgress : test::GameFixture {
  // A completion that goes through the panel, in a fresh gameplay scene.
  void complete() {
    // The load comes first because gm() must be the manager of the new scene. LevelNo counts from
    // 0, so 2 is the third level. A second complete() in one test gives a new panel over the same
    // stored progress.
    loadGameplay();
    gm().LevelNo = 2;
    store->setInt("CurrentLevel", 3);
    gm().ShowCompletePannel();
    frames(1);
  }
  economy::NewSkinFiller& filler() { return *object(kPanel).getComponent<economy::NewSkinFiller>(); }
  float fillOf(int skin) {
    return object(std::string(kPanel) + "/Picture/Fill" + std::to_string(skin))
        .getComponent<engine::Image>()
        ->fillAmount;
  }
  std::string percent() { return object(std::string(kPanel) + "/Percent").getComponent<engine::Text>()->text; }
  bool tap(const std::string& part) {
    return object(std::string(kPanel) + "/" + part).getComponent<engine::Button>()->click();
  }
  // The game manager takes over at once and shows the completion panel 0.1 s later.
  bool handedBack() {
    // This moves the game on by 0.15 s, so anything checked afterwards sees the later state. Both
    // halves matter: the skin panel must be gone and the completion panel must be up.
    seconds(0.15);
    return !active(kPanel) && active("Canvas/CompletePannel");
  }
  void unlockSkins(int upTo) {
    // Keys above upTo are not written, so unlockSkins(4) makes skin 5 the first locked one.
    for (int n = 1; n <= upTo; ++n) store->setInt("Skin" + std::to_string(n), 1);
  }
};

TEST_F(SkinProgress, FirstShowingSetsUpTheKeysAndFillsSkinOneToHalf) {
  complete();
  EXPECT_EQ(store->getInt("SetPrefs"), 1);
  for (int n = 1; n <= 8; ++n) {
    EXPECT_TRUE(store->hasKey("Skin" + std::to_string(n))) << n;
    EXPECT_EQ(store->getInt("Skin" + std::to_string(n)), 0) << n;
  }
  EXPECT_EQ(filler().SkinUnlockIndex, 1);
  EXPECT_EQ(percent(), "0%");
  seconds(1);
  // Picture and text run at different speeds. After 1 s the picture already stands at its target
  // of 0.5, while the text is half way, at 25%, and needs about 2 s to reach 50%.
  EXPECT_EQ(percent(), "25%");
  EXPECT_FLOAT_EQ(fillOf(1), 0.5f);
  EXPECT_FLOAT_EQ(fillOf(2), 0);
  seconds(1.05);
  EXPECT_EQ(percent(), "50%");
  EXPECT_FLOAT_EQ(store->getFloat("FillValue"), 0.5f);
  seconds(1.5);
  EXPECT_FALSE(active(std::string(kPanel) + "/Select_btns")) << "the controls come only at 100 %";
  ASSERT_TRUE(tap("Continue"));
  frames(2);
  EXPECT_TRUE(handedBack());
  EXPECT_EQ(store->getInt("Skin1"), 0) << "going on below 100 % stores nothing";
}

TEST_F(SkinProgress, SecondShowingFillsToFullAndOffersTheSkinASecondLater) {
  // SetPrefs at 1 marks the keys as already set up, and the stored 0.5 means one earlier showing.
  // This showing therefore adds the second half and completes skin 1.
  store->setInt("SetPrefs", 1);
  store->setFloat("FillValue", 0.5f);
  complete();
  EXPECT_FALSE(active(std::string(kPanel) + "/Continue"));
  EXPECT_EQ(percent(), "0%");
  seconds(1.05);
  EXPECT_FLOAT_EQ(fillOf(1), 1);
  EXPECT_TRUE(filler().isFillComplete);
  EXPECT_TRUE(active(std::string(kPanel) + "/Spiral"));
  EXPECT_FALSE(active(std::string(kPanel) + "/Select_btns"));
  // The picture is full after about 1 s, and the offer follows a second later, when the text has
  // also arrived at 100%.
  seconds(1);
  EXPECT_TRUE(active(std::string(kPanel) + "/Select_btns"));
  EXPECT_EQ(percent(), "100%");
}

TEST_F(SkinProgress, DecliningAtFullPassesTheSkinAndTheNextShowingOffersTheNextAtHalf) {
  store->setInt("SetPrefs", 1);
  store->setFloat("FillValue", 0.5f);
  complete();
  // 2.1 s covers the fill and the second of waiting; before that the NoThanks button is not shown.
  seconds(2.1);
  ASSERT_TRUE(tap("Select_btns/NoThanks"));
  EXPECT_EQ(object(std::string(kPanel) + "/Select_btns/NoThanks").getComponent<engine::Animator>()->currentState(),
            "Click_Nothanks");
  seconds(0.35);
  EXPECT_EQ(store->getInt("Skin1"), 2);
  EXPECT_TRUE(logged("CheckUnlockHere"));
  EXPECT_TRUE(logged("SkinUnlockEdButNotGet"));
  EXPECT_TRUE(handedBack());

  // Skin 1 now holds 2, so the search for a locked skin passes it and stops at skin 2. The 0.5
  // seen below also shows that the full progress of skin 1 was not carried over to skin 2.
  complete();
  EXPECT_EQ(filler().SkinUnlockIndex, 2);
  seconds(2.1);
  EXPECT_FLOAT_EQ(fillOf(2), 0.5f);
  EXPECT_EQ(percent(), "50%");
}

TEST_F(SkinProgress, DeclinedSkinsComeBackOnceNoneIsLocked) {
  store->setInt("SetPrefs", 1);
  // With eight skins unlocked and two of them turned back to 2, no key holds 0 and the first
  // search finds nothing. Skin 6 is written before skin 3 to show that the lowest number wins, not
  // the order of writing.
  unlockSkins(8);
  store->setInt("Skin6", 2);
  store->setInt("Skin3", 2);
  complete();
  EXPECT_EQ(filler().SkinUnlockIndex, 3);
  EXPECT_TRUE(logged("CheckUnlockInSecondLoop3"));
  EXPECT_TRUE(active(kPanel));
}

TEST_F(SkinProgress, WithEverySkinUnlockedItHandsBackAtOnce) {
  store->setInt("SetPrefs", 1);
  unlockSkins(8);
  complete();
  frames(1);
  EXPECT_TRUE(filler().IsUnlockAll);
  EXPECT_TRUE(handedBack());
  // No skin is left to fill, so the panel must leave without writing any progress.
  EXPECT_FALSE(store->hasKey("FillValue"));
}

TEST_F(SkinProgress, AWatchedVideoUnlocksSelectsAndWearsTheSkin) {
  store->setInt("SetPrefs", 1);
  unlockSkins(4);
  // An older selection is stored so that the test can see it cleared when skin 5 is selected.
  store->setInt("PurpleSelect", 1);
  store->setFloat("FillValue", 0.5f);
  complete();
  EXPECT_EQ(filler().SkinUnlockIndex, 5);
  seconds(2.1);
  ASSERT_TRUE(tap("Select_btns/GetIt"));
  frames(2);
  EXPECT_EQ(adKinds("ShowAd"), std::vector<std::string>{"REWARDED"});
  EXPECT_EQ(store->getInt("Skin5"), 1);
  // The selection keys stand in skin order from skin 1, so index 4 belongs to skin 5, and it must
  // be the only one left at 1.
  const char* selections[] = {"FlagSkinSelect",   "RainbowSkinSelect", "GreenSkinSelect", "BlueSkinSelect",
                              "WaterMelonSelect", "YelloSelect",       "PurpleSelect",    "LastSkin"};
  for (int i = 0; i < 8; ++i) EXPECT_EQ(store->getInt(selections[i]), i == 4 ? 1 : 0) << selections[i];
  EXPECT_FLOAT_EQ(store->getFloat("FillValue"), 0);
  EXPECT_TRUE(handedBack());
  auto* digit = object("Player/Numbers/Digits/2").getComponent<engine::MeshRenderer>();
  EXPECT_EQ(digit->color, player::Number::Instance(*world)->WatermelonMaterial.color);
  auto events = eventNames();
  EXPECT_NE(std::find(events.begin(), events.end(), "RewardedBtnToUnlockSkinOnImagefill"), events.end());
  EXPECT_NE(std::find(events.begin(), events.end(), "RewardedBtnToUnlockSkinOnImagefill_Close3"), events.end());
}

TEST_F(SkinProgress, AVideoClosedEarlyLeavesTheOfferOpen) {
  store->setInt("SetPrefs", 1);
  store->setFloat("FillValue", 0.5f);
  // The choice is set before the tap, since the ad outcome is needed as soon as GetIt is pressed.
  // A closed video must neither store the skin nor hand the player back.
  ads().rewarded = services::RewardedChoice::Close;
  complete();
  seconds(2.1);
  ASSERT_TRUE(tap("Select_btns/GetIt"));
  frames(2);
  EXPECT_EQ(store->getInt("Skin1"), 0);
  EXPECT_TRUE(active(kPanel));
}

TEST_F(SkinProgress, ADamagedStoredProgressStartsTheSkinOver) {
  store->setInt("SetPrefs", 1);
  store->setFloat("FillValue", 0.7f);
  complete();
  EXPECT_TRUE(logged("NewSkinFiller: the stored skin progress 0.7 is not 0, 0.5 or 1; it starts again from 0"));
  // From the restart at 0 one showing adds a half, so 0.5 is stored. Continuing from 0.7 would
  // have given another value.
  seconds(2.1);
  EXPECT_FLOAT_EQ(store->getFloat("FillValue"), 0.5f);
  EXPECT_EQ(percent(), "50%");
}

}  // namespace
