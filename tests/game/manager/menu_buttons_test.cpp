/*
 * Calls the menu's button handlers on a loaded scene and checks their effect on the player,
 * camera, cash, store and analytics events. The MenuButtons fixture brings the scene to the
 * waiting menu with a known level speed. CameraFocus uses the plain world instead, with its own
 * camera rig, to measure the ease toward the focus pose frame by frame.
 */
#include "engine/camera/camera.h"
#include "player/object_mover.h"
#include "services/purchase_requests.h"
#include "tests/game/flow_fixture.h"

namespace {

struct MenuButtons : flowtest::FlowWorld {
  player::ObjectMover* mover = nullptr;

  // The world must exist before load(), and the player before the tests use it. A failed ASSERT
  // here also skips the test body. Speed 8 is what the skin shop test expects back when the shop
  // closes.
  void SetUp() override {
    FlowWorld::SetUp();
    load();
    mover = gm().MainPlayer.get();
    ASSERT_NE(mover, nullptr);
    ASSERT_FALSE(mover->enabled()) << "the player waits in the menu";
    game::LevelManager::Instance(*world)->Playerspeed = 8;
    frames(1);
  }
};

TEST_F(MenuButtons, FirstTapStartsTheRun) {
  auto* camera = world->findObjectOfType<engine::Camera>();
  ASSERT_NE(camera, nullptr) << "the camera rig carries the scene's camera";
  EXPECT_FLOAT_EQ(camera->fieldOfView, 60.f);
  gm().OnClickMenuBtn();
  EXPECT_FLOAT_EQ(camera->fieldOfView, 62.f) << "the run's wider view";
  EXPECT_TRUE(mover->enabled());
  EXPECT_TRUE(gm().IsPlayerRun);
  EXPECT_TRUE(world->log().contains("OnclickMenuBtn"));
}

TEST_F(MenuButtons, SkinShopStopsThePlayerAndClosingRestoresTheLevelSpeed) {
  // Read before the shop opens, so the last speed check compares with the real starting value and
  // not just with the constant.
  const float steering = mover->speed;
  gm().OnclickSkinSelect_Btn();
  EXPECT_EQ(mover->moveSpeed, 0.f);
  EXPECT_EQ(mover->speed, 0.f);
  gm().OnclickSkinSelect_BtnBack();
  EXPECT_EQ(mover->moveSpeed, 8.f);
  EXPECT_FLOAT_EQ(mover->speed, 0.024f);
  EXPECT_FLOAT_EQ(mover->speed, steering) << "the steering feels the same before the shop and after it";
  EXPECT_EQ(eventNames(), std::vector<std::string>{"OnClickSkinSelect_BtN"});
}

TEST_F(MenuButtons, NoThanksHidesTheCashPopUpHalfASecondLater) {
  object(flowtest::paths::kGetCash).setActive(true);
  gm().OnClickNoThanksCashPopUp();
  // Checks at 0.4 s and 0.6 s bracket the half-second delay.
  seconds(0.4);
  EXPECT_TRUE(active(flowtest::paths::kGetCash));
  seconds(0.2);
  EXPECT_FALSE(active(flowtest::paths::kGetCash));
}

TEST_F(MenuButtons, GetCashPopUpPaysAThousandWhenWatched) {
  object(flowtest::paths::kGetCash).setActive(true);
  gm().OnClickGetCashPopUp();
  frames(2);
  EXPECT_EQ(store->getInt("TotalCash"), 1000);
  EXPECT_FALSE(active(flowtest::paths::kGetCash));
  EXPECT_EQ(gm().TotalCash->text, "1000");
}

TEST_F(MenuButtons, RemoveAdsSwitchesAdsOffOnlyWhenBought) {
  auto& purchases = services::serviceOf<services::PurchasePlatform>(*world);
  gm().RemoveAds("inapp.removeads");
  // The default of 1 means an absent key also reads as ads on, so a declined purchase may leave
  // the store untouched.
  EXPECT_EQ(store->getInt("ADS_KEY", 1), 1) << "declined";
  purchases.approve = true;
  gm().RemoveAds("inapp.removeads");
  EXPECT_EQ(store->getInt("ADS_KEY", 1), 0);
  EXPECT_EQ(gm().removeAdsProduct(), "inapp.removeads");
  EXPECT_EQ(purchases.requests.size(), 2u);
  // The event marks the click, not the purchase, so the declined attempt counts as well.
  EXPECT_EQ(eventNames(), (std::vector<std::string>{"OnClickRemoveAd", "OnClickRemoveAd"}));
}

}  // namespace

namespace {

using CameraFocus = flowtest::FlowWorld;

TEST_F(CameraFocus, EasesTowardTheFocusPoseOnlyWhileOnClick) {
  // A camera standing still where the test puts it, so only the focus ease moves it.
  load([](nlohmann::json& doc) {
    test::rootObject(doc, "CameraRig") = {{"name", "CameraRig"}, {"position", {2, 8, -20}}};
  });
  engine::Transform& cam = world->find("CameraRig")->transform();
  const engine::Quat focus = world->find("CameraFocus")->transform().rotation();
  seconds(1);
  EXPECT_FLOAT_EQ(cam.position().z, -20.f) << "still without IsOnClick";

  gm().IsOnClick = true;
  frames(1);
  // One frame covers 3/60 = 0.05 of the remaining 6.33, so z goes from -20 to about -19.68.
  EXPECT_NEAR(cam.position().z, -20.f + (20.f - 13.67f) * 3.f / 60.f, 1e-3f) << "3 x frame time of the way";
  seconds(3);
  // Each frame leaves 95% of the distance. After 181 frames less than 0.001 remains, well inside
  // the tolerance.
  EXPECT_NEAR(cam.position().z, -13.67f, 0.01f);
  EXPECT_FLOAT_EQ(cam.position().x, 2.f);
  EXPECT_FLOAT_EQ(cam.position().y, 8.f);
  EXPECT_LT(engine::angleBetween(cam.rotation(), focus), 0.5f);

  gm().Run();
  EXPECT_FALSE(gm().IsOnClick);
}

}  // namespace
