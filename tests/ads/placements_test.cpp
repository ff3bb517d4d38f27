// The small ad components around the controller: the MREC placement, audio ads, the
// cross-promotion spot, the review prompt, the two rating dialogs and the three-tier entry.
#include "ads/placements.h"

#include <string>
#include <vector>

#include "ads/audio_mob_manager.h"
#include "ads/cross_promotion.h"
#include "ads/inapp_review_manager.h"
#include "ads/inapp_review_manager_dialogs.h"
#include "ads/three_tier.h"
#include "services/audio_ad_platform.h"
#include "services/review_flow.h"
#include "tests/game/flow_fixture.h"
#include "tests/support/case_names.h"

namespace {

using Placements = flowtest::FlowWorld;

// The component is added while the panel is inactive, so that switching the panel on is what first
// enables it, as when a menu opens. Hiding takes effect inside setActive(false): no frame runs
// before the check.
TEST_F(Placements, TheMrecFollowsItsPanel) {
  load();
  engine::GameObject* panel = world->createObject("Panel");
  panel->setActive(false);
  panel->addComponent<ads::MrecAdsCaller>();
  panel->setActive(true);
  frames(1);
  EXPECT_TRUE(ads().mrecShown);
  panel->setActive(false);
  EXPECT_FALSE(ads().mrecShown);
  // The placement reaches the ad log under the kind NATIVE. Only the latest call of each sort is
  // looked at, since the loaded scene may have made others before.
  EXPECT_EQ(adKinds("ShowBannerAd").back(), "NATIVE");
  EXPECT_EQ(adKinds("HideBannerAd").back(), "NATIVE");
}

// Half a second is enough for the request to be filled and the ad to begin; adding the ad's whole
// length then takes the clock past its end. The sources must be switched off in between and on
// again afterwards.
TEST_F(Placements, AnAudioAdSilencesTheGameWhileItSpeaks) {
  load();
  auto& plugin = services::serviceOf<services::AudioAdPlatform>(*world);
  auto sources = gm().audioSources;
  // With no sources the loops below would check nothing and pass.
  ASSERT_FALSE(sources.empty());
  ads::AudioMobManager::instance(*world)->RequestAndPlayAudioMobAd();
  seconds(0.5);
  EXPECT_TRUE(ads::AudioMobManager::session(*world).IsAudioAdActive);
  for (auto& s : sources) EXPECT_FALSE(s->enabled());
  seconds(plugin.adSeconds);
  EXPECT_FALSE(ads::AudioMobManager::session(*world).IsAudioAdActive);
  for (auto& s : sources) EXPECT_TRUE(s->enabled());
  EXPECT_EQ(plugin.results, (std::vector<std::string>{"Finished"}));
}

// Two ways for an ad not to play out: it is hidden after it has started, which ends the session at
// once, and the plugin has nothing to offer, so that the session does not become active.
TEST_F(Placements, ASkippedOrMissingAudioAdLeavesTheSoundOn) {
  load();
  auto& plugin = services::serviceOf<services::AudioAdPlatform>(*world);
  ads::AudioMobManager::instance(*world)->RequestAndPlayAudioMobAd();
  seconds(0.5);
  ads::AudioMobManager::instance(*world)->hideAudioMob();
  EXPECT_FALSE(ads::AudioMobManager::session(*world).IsAudioAdActive);
  plugin.fill = false;
  ads::AudioMobManager::instance(*world)->RequestAndPlayAudioMobAd();
  seconds(0.5);
  EXPECT_FALSE(ads::AudioMobManager::session(*world).IsAudioAdActive);
  // Waits a whole ad length so that an end timer left over from the skipped ad would have fired
  // and added a Finished to the results.
  seconds(plugin.adSeconds);
  EXPECT_EQ(plugin.results, (std::vector<std::string>{"Skipped", "NoAd"}))
      << "a skipped ad does not complete again later";
}

// The first manager outlives the second load, and the copy that comes with the reloaded scene must
// give way. The request at the end shows that the copy's departure did not take the first one's
// plugin callbacks with it.
TEST_F(Placements, TheAudioAdManagerOfAReloadedSceneDoesNotTakeOver) {
  load();
  ads::AudioMobManager* first = ads::AudioMobManager::instance(*world).get();
  load();
  EXPECT_EQ(ads::AudioMobManager::instance(*world).get(), first);
  first->RequestAndPlayAudioMobAd();
  seconds(0.5);
  EXPECT_TRUE(ads::AudioMobManager::session(*world).IsAudioAdActive) << "still subscribed after the copy went";
}

// stored is the index kept from the last start, clip the entry this start must show, and next the
// index it must leave behind.
struct PromoCase {
  const char* name;
  int stored;
  const char* clip;
  int next;
};

// The index goes round three entries: 0 leads to 1, 1 to 2 and 2 back to 0. Whatever is neither 0
// nor 1 is treated like 2, so 7 and -1 both show NumeralStyles and store 0, which brings a damaged
// value back into range.
const PromoCase kPromo[] = {
    {"fresh install", 0, "ClashTracks", 1},       {"after the first", 1, "HoleTracks", 2},
    {"after the second", 2, "NumeralStyles", 0},  {"an unexpected value", 7, "NumeralStyles", 0},
    {"a negative value", -1, "NumeralStyles", 0},
};

class CrossPromotion : public test::GameFixture, public testing::WithParamInterface<PromoCase> {};

// The components find each other by scene path, so renaming an object here means changing the
// player, screen and caption fields too. The text is parsed before any test runs, and a syntax
// error would stop the whole test program.
const nlohmann::json kPromoScene = nlohmann::json::parse(R"({"objects": [
  {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
    {"name": "Video", "components": [{"type": "Image"}, {"type": "VideoPlayer", "screen": "Canvas/Video", "caption": "Canvas/Caption"}]},
    {"name": "Caption", "components": [{"type": "Text"}]}]},
  {"name": "Promo", "components": [{"type": "CrossPromotionVideoController", "player": "Canvas/Video"}]}]})");

TEST_P(CrossPromotion, EachStartShowsTheNextEntry) {
  const PromoCase& c = GetParam();
  // Must be stored before the scene loads, because the controller picks its clip when it starts.
  store->setInt("CurrenVideo", c.stored);
  world->loadSceneFromJson("Promo", kPromoScene);
  frames(3);
  auto* promo = world->findObjectOfType<ads::CrossPromotionVideoController>();
  EXPECT_EQ(promo->player->clip, c.clip);
  EXPECT_EQ(promo->CurrenGameName, c.clip);
  EXPECT_EQ(store->getInt("CurrenVideo"), c.next);
  EXPECT_FALSE(object("Canvas/Caption").getComponent<engine::Text>()->text.empty()) << "the clip plays";
  // Kept to compare with the colour a second later: the first check shows that something was drawn
  // on the screen, the second that playback advances.
  const engine::Color first = object("Canvas/Video").getComponent<engine::Image>()->color;
  EXPECT_FALSE(first == engine::Color{}) << "the screen shows the clip's frames";
  seconds(1);
  EXPECT_FALSE(object("Canvas/Video").getComponent<engine::Image>()->color == first) << "and moves on";
  // A clip name that cannot be resolved could still leave the other values right, so the log is
  // searched for errors as well.
  for (auto& l : world->log().lines()) EXPECT_NE(l.level, engine::LogLevel::Error) << l.text;
}

INSTANTIATE_TEST_SUITE_P(Cases, CrossPromotion, testing::ValuesIn(kPromo), test::ByName());

// Two taps, one with the entry's own link and one with a script link put in its place. Only the
// https link may reach the opener, yet the click event is sent both times.
TEST_F(Placements, ACrossPromotionTapOpensOnlyASecureLinkAndReportsTheClick) {
  load();
  seconds(1);  // the analytics component, kept across loads, has started its service
  world->loadSceneFromJson("Promo", kPromoScene);
  frames(2);
  auto* promo = world->findObjectOfType<ads::CrossPromotionVideoController>();
  auto* opener = dynamic_cast<engine::RecordingUrlOpener*>(&world->urlOpener());
  ASSERT_NE(opener, nullptr);
  // The scene loaded first may have opened links already; only those added after this point are
  // compared.
  const size_t before = opener->opened.size();
  promo->OnClickCrossPromotion();
  promo->CurrentGameLink = "javascript:alert(1)";
  promo->OnClickCrossPromotion();
  EXPECT_EQ(std::vector<std::string>(opener->opened.begin() + static_cast<long>(before), opener->opened.end()),
            (std::vector<std::string>{"https://numberrun.example/clash"}));
  frames(1);
  auto names = eventNames();
  EXPECT_EQ(std::count(names.begin(), names.end(), "CrossPromotion_Click_ClashTracks"), 2) << "each tap is reported";
}

// The request is answered a little later, hence the short waits. A failed request counts as made
// but shows no prompt, and it must not block the next attempt, which succeeds once the error is
// cleared.
TEST_F(Placements, TheReviewPromptShowsOnlyWhenTheRequestSucceeds) {
  load();
  auto& flow = services::serviceOf<services::ReviewFlow>(*world);
  auto* review = ads::AdController::instance(*world)->iapInstance.get();
  flow.requestError = "PlayStoreNotFound";
  review->showRateMenu();
  seconds(0.3);
  EXPECT_EQ(flow.requestsMade, 1);
  EXPECT_EQ(flow.promptsShown, 0);
  flow.requestError.clear();
  review->showRateMenu();
  seconds(0.3);
  EXPECT_EQ(flow.promptsShown, 1);
  EXPECT_NE(world->find("ReviewPrompt"), nullptr);
  ASSERT_TRUE(object("ReviewPrompt/Panel/Submit").getComponent<engine::Button>()->click());
  // The closed prompt is looked for only after a frame has run.
  frames(1);
  EXPECT_EQ(world->find("ReviewPrompt"), nullptr);
}

// The order of the stars array is what counts: a tap's index refers to it. The final panel starts
// inactive so that its appearance can be tested. The stars have images but no buttons; the test
// adds the button it needs.
const nlohmann::json kAndroidDialog = nlohmann::json::parse(R"({"objects": [
  {"name": "Dialog", "components": [{"type": "Canvas"}, {"type": "NativeAndroidRateDialogListener",
     "passiveStar": "star_empty", "activeStar": "star_full", "title": "Dialog/Title",
     "stars": ["Dialog/0", "Dialog/1", "Dialog/2", "Dialog/3", "Dialog/4"],
     "finalPanel": "Dialog/Final", "rateButton": "Dialog/Rate", "exitButton": "Dialog/Later"}],
   "children": [
     {"name": "Title", "components": [{"type": "Text"}]},
     {"name": "0", "components": [{"type": "Image"}]}, {"name": "1", "components": [{"type": "Image"}]},
     {"name": "2", "components": [{"type": "Image"}]}, {"name": "3", "components": [{"type": "Image"}]},
     {"name": "4", "components": [{"type": "Image"}]},
     {"name": "Final", "active": false},
     {"name": "Rate", "components": [{"type": "Image"}, {"type": "Button"}]},
     {"name": "Later", "components": [{"type": "Image"}, {"type": "Button"}]}]}]})");

// star is the zero-based index as the button passes it, in text form, while lit is a count: star 2
// lights 0, 1 and 2, so three. A rateKeyAfterStore of 1 means the key was not set to 0.
struct StarCase {
  const char* name;
  const char* star;
  int lit;
  bool finalPanel;
  int rateKeyAfterStore;
};

// The line runs between index 2 and index 3: with three stars the final panel stays hidden and the
// store button leaves RATE_KEY alone, with four the panel opens and the key becomes 0.
const StarCase kStars[] = {
    {"one star", "0", 1, false, 1},
    {"three stars", "2", 3, false, 1},
    {"four stars", "3", 4, true, 0},
    {"five stars", "4", 5, true, 0},
};

class AndroidRating : public flowtest::FlowWorld, public testing::WithParamInterface<StarCase> {};

// The dialog stops the clock on opening, and the rate button stays disabled until a star has been
// chosen. Pressing it closes the dialog and restarts the clock for every rating; only the stored
// key depends on the number of stars.
TEST_P(AndroidRating, LightsTheStarsAndRatesOnlyFromFourStars) {
  const StarCase& c = GetParam();
  load();
  world->loadSceneFromJson("Rating", kAndroidDialog);
  frames(2);
  auto* dialog = world->findObjectOfType<ads::NativeAndroidRateDialogListener>();
  EXPECT_EQ(world->time().timeScale, 0) << "the dialog holds the game";
  EXPECT_EQ(dialog->title->text, "Enjoying Number Run");
  EXPECT_FALSE(dialog->rateButton->interactable);
  // As the star's button calls it.
  world->find(std::string("Dialog/") + c.star)
      ->addComponent<engine::Button>()
      ->onClick.calls.push_back({engine::Ref<engine::GameObject>(&object("Dialog")), true,
                                 "NativeAndroidRateDialogListener", "starsClicked", c.star});
  // click() tells whether the button took the tap, so a miswired button fails here and not in the
  // star count below.
  ASSERT_TRUE(object(std::string("Dialog/") + c.star).getComponent<engine::Button>()->click());
  int lit = 0;
  // Each comparison adds 0 or 1, giving the number of full stars.
  for (auto& s : dialog->stars) lit += s->sprite == "star_full";
  EXPECT_EQ(lit, c.lit);
  EXPECT_TRUE(dialog->rateButton->interactable);
  EXPECT_EQ(dialog->finalPanel->activeSelf(), c.finalPanel);
  dialog->rateInStoreClicked();
  frames(1);
  // The fallback of 1 makes a key that was not written look the same as one still at 1.
  EXPECT_EQ(store->getInt("RATE_KEY", 1), c.rateKeyAfterStore);
  EXPECT_EQ(world->time().timeScale, 1);
  EXPECT_EQ(world->find("Dialog"), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Cases, AndroidRating, testing::ValuesIn(kStars), test::ByName());

// The wait is 1 / 1.2 s, about 0.83 s. At 60 frames a second, 2 + 45 frames make 0.78 s, still too
// early, and ten more make 0.95 s. It has to run on real frame time, because the dialog sets
// timeScale to 0 and a wait in scaled time would not end.
TEST_F(Placements, TheIosRatingDialogShowsOkAfterAShortWait) {
  nlohmann::json doc = nlohmann::json::parse(R"({"objects": [
    {"name": "Dialog", "components": [{"type": "Canvas"}, {"type": "IOSRateMenuSupportManager", "txt_Loading": "Dialog/Loading", "txt_Ok": "Dialog/Ok"}],
     "children": [{"name": "Loading", "components": [{"type": "Text"}]}, {"name": "Ok", "components": [{"type": "Text"}]}]}]})");
  world->loadSceneFromJson("Rating", doc);
  frames(2);
  EXPECT_EQ(world->time().timeScale, 0);
  EXPECT_TRUE(active("Dialog/Loading"));
  EXPECT_FALSE(active("Dialog/Ok"));
  frames(45);  // 0.75 s
  EXPECT_FALSE(active("Dialog/Ok"));
  frames(10);  // past 1 / 1.2 s
  EXPECT_TRUE(active("Dialog/Ok"));
  EXPECT_FALSE(active("Dialog/Loading"));
  world->findObjectOfType<ads::IOSRateMenuSupportManager>()->okButtonCLicked();
  frames(1);
  EXPECT_EQ(world->time().timeScale, 1);
}

// No scene is needed: the component is put on a bare object and registers itself within a frame.
// ADS_KEY at 0 means that ads were removed; with the key absent the same call must not log the
// refusal. The message contains the name of the requested ad kind.
TEST_F(Placements, TheThreeTierEntrySpeaksOnlyAfterAdRemoval) {
  engine::GameObject* go = world->createObject("Tiers");
  auto* tiers = go->addComponent<ads::ThreeTierManager>();
  frames(1);
  EXPECT_EQ(ads::ThreeTierManager::Instance(*world).get(), tiers);
  tiers->showAd(ads::ThreeTierAd::REWARDED);
  EXPECT_FALSE(logged("USER has remove ads REWARDED cannnot be shown"));
  store->setInt("ADS_KEY", 0);
  tiers->showAd(ads::ThreeTierAd::REWARDED);
  tiers->showAd(ads::ThreeTierAd::OPEN_AD);
  EXPECT_TRUE(logged("USER has remove ads REWARDED cannnot be shown"));
  EXPECT_TRUE(logged("USER has remove ads OPEN_AD cannnot be shown"));
}

// Goes through the whole life of a banner, with ads allowed (1) and removed (0), and finds it
// unavailable after showing and after destroying. Instance must also hand out the same object at
// the end, so callers may keep the pointer.
TEST_F(Placements, TheCollapsibleBannerIsNeverAvailable) {
  auto* banner = ads::AdmobCollapsibleBannerManager::Instance(*world);
  for (bool removed : {false, true}) {
    store->setInt("ADS_KEY", removed ? 0 : 1);
    banner->RequestBannerAd();
    banner->ShowBannerAd();
    EXPECT_FALSE(banner->IsAdmobBannerAvailable());
    banner->HideAdmobBannerAd();
    banner->DestroyAdmobBannerAd();
    EXPECT_FALSE(banner->IsAdmobBannerAvailable());
  }
  EXPECT_EQ(ads::AdmobCollapsibleBannerManager::Instance(*world), banner);
}

}  // namespace
