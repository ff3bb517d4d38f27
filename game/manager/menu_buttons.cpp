// The menu's buttons: first tap, settings panel, skin and numeral panels, purchases, coins.
#include "engine/saturating_int.h"
#include "game/keys/persistent_keys.h"
#include "game/manager/game_manager.h"
#include "game/manager/level_choice.h"
#include "game/manager/player_access.h"
#include "game/manager/rewarded_request.h"
#include "services/ad_requests.h"
#include "services/purchase_requests.h"
#include "services/service_of.h"

namespace game {

namespace {
// A button that asks for an ad without a controller gets the controller's error line and no ad.
void showAd(engine::World& world, services::AdType type) {
  if (auto* ads = services::requireAdRequests(world)) ads->ShowAd(type);
}
constexpr float kCameraRunFieldOfView = 62.f;
constexpr float kSkinShopClosedSpeed = 0.024f;
constexpr int kFreeCash = 200;
constexpr int kCashPopUpCash = 1000;
}  // namespace

// Starts the run on the first tap: the player moves, the camera takes its running field of view,
// and the hand, menu and start button disappear.
void GameManager::OnClickMenuBtn() {
  world().log().info("OnclickMenuBtn");
  setPlayerMoving(*this, true);
  engine::setActiveIfSet(Hand, false);
  IsPlayerRun = true;
  setCameraFieldOfView(*this, kCameraRunFieldOfView);
  engine::setActiveIfSet(MainMenu, false);
  engine::setActiveIfSet(gamestart_btn, false);
}

void GameManager::Run() {
  setPlayerMoving(*this, true);
  // update() turns the camera towards its focus only while IsOnClick is set, so clearing it ends
  // that movement.
  IsOnClick = false;
}

void GameManager::OnClickSetting() {
  playClickSound();
  engine::setActiveIfSet(SettingPannel, true);
  // Scale 0 holds scaled game time while the panel is open; OnClickSettingBack sets it to 1 again,
  // whatever it was before.
  world().setTimeScale(0);
  FireBaseEvents("OnClick_Setting");
}

void GameManager::OnClickSettingBack() {
  playClickSound();
  engine::setActiveIfSet(SettingPannel, false);
  world().setTimeScale(1);
}

void GameManager::OnClickPP() {
  // An empty address opens nothing and only logs a warning; the click sounds either way.
  if (privacyPolicyUrl.empty())
    world().log().warning("GameManager: no privacy-policy address in the scene data");
  else
    world().urlOpener().openUrl(privacyPolicyUrl);
  playClickSound();
}

void GameManager::OnclickSkinSelect_Btn() {
  engine::setActiveIfSet(SkinPannel, true);
  setPlayerSpeeds(*this, 0, 0);
  playClickSound();
}

void GameManager::OnclickSkinSelect_BtnBack() {
  engine::setActiveIfSet(SkinPannel, false);
  // Undoes the zero speeds set on opening: the forward speed comes from the current level, the
  // other one is a fixed constant.
  setPlayerSpeeds(*this, levelPlayerSpeed(world()), kSkinShopClosedSpeed);
  FireBaseEvents("OnClickSkinSelect_BtN");
}

void GameManager::OnClickModernNumSelecter() {
  engine::setActiveIfSet(ModernNumPannel, true);
  playClickSound();
  FireBaseEvents("Onclik_Btn_ ModNumSlct");
}

void GameManager::RemoveAds(std::string productId) {
  removeAdsStr = productId;
  // The callback goes through this handle instead of a bare pointer, because the purchase may
  // finish after the manager is gone; the handle then tests false and nothing runs.
  engine::Ref<GameManager> self(this);
  services::serviceOf<services::PurchasePlatform>(world()).BuyProductID(productId, world().time().time, [self] {
    if (self) self->SuccesfullyPurchased();
  });
  FireBaseEvents("OnClickRemoveAd");
  playClickSound();
}

void GameManager::SuccesfullyPurchased() {
  // The ad controller is asked to turn ads off if there is one; otherwise the stored key is set to
  // 0 directly.
  if (services::AdRequests* ads = services::adRequests(world()))
    ads->DisableAds();
  else
    keys::write(world().store(), keys::ADS_KEY, 0);
}

void GameManager::OnClickFreeCash() {
  // IsCash is passed by reference, so requestRewarded can clear every pending flag first and then
  // raise this one.
  requestRewarded(world(), session(world()).IsCash);
  FireBaseEvents("OnClickFreeCashRewardAd");
}

void GameManager::AdCash() {
  auto& store = world().store();
  // The sum stops at the largest int instead of overflowing; a balance of 50 becomes 250.
  keys::write(store, keys::TotalCash, engine::saturatingAdd(keys::read(store, keys::TotalCash), kFreeCash));
  if (TotalCash) TotalCash->setText(std::to_string(keys::read(store, keys::TotalCash)));
  // The event carries the 1-based number, so LevelNo 4 ends in "_Close5".
  FireBaseEvents("OnClickFreeCashRewardAd_Close" + std::to_string(levelNumber(LevelNo)));
}

void GameManager::OnClickGetCashPopUp() { requestRewarded(world(), session(world()).isgetcash); }

void GameManager::AddCashPopUp() {
  // The pop-up closes at once here, while the no-thanks path waits for its animation.
  engine::setActiveIfSet(GetCashPopUp, false);
  auto& store = world().store();
  keys::write(store, keys::TotalCash, engine::saturatingAdd(keys::read(store, keys::TotalCash), kCashPopUpCash));
  if (TotalCash) TotalCash->setText(std::to_string(keys::read(store, keys::TotalCash)));
}

void GameManager::OnClickNoThanksCashPopUp() {
  if (nothanks_cash) nothanks_cash->play("Click_Nothanks");
  // Leaves half a second for the animation before hiding the pop-up. The call is made by name, so
  // the string must follow a renaming of destroycashpanel.
  invoke("destroycashpanel", 0.5);
}

void GameManager::destroycashpanel() { engine::setActiveIfSet(GetCashPopUp, false); }

void GameManager::ShowAdOnclick() { showAd(world(), services::AdType::INTERSTITIAL); }

void GameManager::PositionButton() {
  if (myCornerButton) myCornerButton->gameObject().setActive(true);
}

}  // namespace game
