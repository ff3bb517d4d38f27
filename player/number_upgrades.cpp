// The two menu upgrades: the base number (+1) and the income (+0.1), bought with coins while the
// balance is above the price, or offered for a rewarded video otherwise.
#include "engine/saturating_int.h"
#include "game/keys/persistent_keys.h"
#include "game/manager/game_manager.h"
#include "game/manager/rewarded_request.h"
#include "player/float_text.h"
#include "player/level_link.h"
#include "player/number.h"
#include "player/number_value.h"
#include "player/object_mover.h"
#include "player/trigger_controller.h"
#include "player/upgrade_price.h"
#include "services/ad_requests.h"

namespace player {

namespace k = game::keys;
using engine::saturatingAdd;
using engine::saturatingSub;
using game::GameManager;

namespace {

// Added to the stored price after each purchase with coins: from the first-run prices, the number
// goes 100, 200, 300 and the income 500, 1000, 1500. Upgrades earned by video leave the prices as
// they are.
constexpr int kNumberPriceStep = 100;
constexpr int kIncomePriceStep = 500;
constexpr float kIncomeStep = 0.1f;

// Swaps a pair of bars; either may be missing.
void show(const engine::Ref<engine::GameObject>& on, const engine::Ref<engine::GameObject>& off) {
  if (on) on->setActive(true);
  if (off) off->setActive(false);
}

// The player's own rule engine, or the scene's when the number stands alone.
track::TriggerController* rulesOf(engine::GameObject& go) {
  // The component on the same object is preferred over the scene instance.
  auto* rules = go.getComponent<track::TriggerController>();
  return rules ? rules : track::TriggerController::Instance(go.world()).get();
}

void clickSound(track::TriggerController* rules) {
  if (rules) rules->playOneShot(rules->NumAddsound);
}

// Clears the pending rewards, marks this one and asks for the video.
void offerRewarded(engine::World& world, bool& flag) {
  world.log().info("RewardNowHerehhhhhhhhh");
  services::AdRequests* ads = services::adRequests(world);
  // Only logged: the request below goes out whether or not an ad is ready.
  if (!ads || !ads->IsRewardedAdAvailable()) world.log().info("RewardNotAvailable");
  game::requestRewarded(world, flag);
}

// Levels are counted from 1 in event names, so LevelNo 4 gives 5. Without a GameManager the result
// is 1.
int levelNumber(engine::World& world) {
  GameManager* gm = GameManager::Instance(world).get();
  return saturatingAdd(gm ? gm->LevelNo : 0, 1);
}

// The price the button acts on; a negative one is told in the log each time it is met.
int priceToPay(engine::World& world, const char* key, int price) {
  if (price < 0)
    world.log().error(std::string("Number: \"") + key + "\" is " + std::to_string(price) +
                      "; the upgrade is offered for a video instead");
  return upgradePrice(price);
}

}  // namespace

// Pays with coins or turns to a video. After a purchase the order matters, because the text
// helpers read the store: the balance is written before refreshCoinText, and baseNumberUp stores
// the new base number before showUpgradeTexts.
void Number::NumBerIncreaseBtn() {
  // The mover is switched off on every press, even when the press only leads to a video offer.
  if (auto* mover = gameObject().getComponent<ObjectMover>()) mover->setEnabled(false);
  GameManager* gm = GameManager::Instance(world()).get();
  const int price = priceToPay(world(), "IncreaseNumPrice", IncreaseNumPrice);
  // The balance must exceed the price: at a price of 100, 100 coins lead to the video, while 101
  // buy the upgrade and leave 1.
  if (k::read(store(), k::TotalCash) <= price) {
    if (gm) show(gm->FreeBar, gm->PriceBar);
    offerRewarded(world(), GameManager::session(world()).isincreases);
    return;
  }
  k::write(store(), k::TotalCash, saturatingSub(k::read(store(), k::TotalCash), price));
  refreshCoinText();
  baseNumberUp();
  k::write(store(), k::IncreaseNumPrice, saturatingAdd(k::read(store(), k::IncreaseNumPrice), kNumberPriceStep));
  // Refreshes the cached price; without this the next press would charge the old one.
  IncreaseNumPrice = k::read(store(), k::IncreaseNumPrice);
  if (IncreseNumberPriceText) IncreseNumberPriceText->setText(std::to_string(IncreaseNumPrice));
  popEffect();
  showUpgradeTexts();
  moveRightOfCentreWhenWide();
  clickSound(gameObject().getComponent<track::TriggerController>());
  const int cash = k::read(store(), k::TotalCash);
  // Both upgrades draw on the same balance, so both buttons are checked. Starting with 650 coins
  // and prices of 100 and 600, buying the number leaves 550: the income button turns to its free
  // bar, while the number's new price of 200 is still covered.
  if (gm && cash < upgradePrice(IncreaseNumPrice)) show(gm->FreeBar, gm->PriceBar);
  if (gm && cash < upgradePrice(IncreaseIncome)) show(gm->FreeBarIncome, gm->PriceBaIncomer);
}

// Grants the same step as a purchase but takes no coins and leaves the price alone. It checks
// nothing itself, so call it once for each reward earned.
void Number::RewardNow() {
  world().log().info("RewardNowIn");
  refreshCoinText();
  baseNumberUp();
  clickSound(track::TriggerController::Instance(world()).get());
  popEffect();
  showUpgradeTexts();
  moveRightOfCentreWhenWide();
  GameManager::FireBaseEvents(
      world(), "Rewarded_Completed" + std::to_string(levelNumber(world())) + "OnClickIncreaseBaseNumber_Btn");
}

void Number::OnClickIncoMe() {
  clickSound(track::TriggerController::Instance(world()).get());
  GameManager* gm = GameManager::Instance(world()).get();
  // IncreaseIncome is the price here, not the income.
  const int price = priceToPay(world(), "IncomePrice", IncreaseIncome);
  if (k::read(store(), k::TotalCash) <= price) {
    if (gm) show(gm->FreeBarIncome, gm->PriceBaIncomer);
    offerRewarded(world(), GameManager::session(world()).isincome);
    return;
  }
  k::write(store(), k::TotalCash, saturatingSub(k::read(store(), k::TotalCash), price));
  refreshCoinText();
  k::write(store(), k::IncomePrice, saturatingAdd(k::read(store(), k::IncomePrice), kIncomePriceStep));
  IncreaseIncome = k::read(store(), k::IncomePrice);
  if (IncreseIncomePriceText) IncreseIncomePriceText->setText(std::to_string(IncreaseIncome));
  // Must be stored before showIncomeTexts, which reads it back: 1.0 becomes 1.1 and the preview
  // 1.2.
  k::write(store(), k::CurrentIncome, k::read(store(), k::CurrentIncome) + kIncomeStep);
  showIncomeTexts();
  const int cash = k::read(store(), k::TotalCash);
  if (gm && cash < upgradePrice(IncreaseIncome)) show(gm->FreeBarIncome, gm->PriceBaIncomer);
  if (gm && cash < upgradePrice(IncreaseNumPrice)) show(gm->FreeBar, gm->PriceBar);
}

// Raises the income without touching the balance or the upgrade price, so the next purchase costs
// the same as before.
void Number::RewardNowIncome() {
  k::write(store(), k::CurrentIncome, k::read(store(), k::CurrentIncome) + kIncomeStep);
  showIncomeTexts();
  GameManager::FireBaseEvents(
      world(), "Rewarded_Completed" + std::to_string(levelNumber(world())) + "OnclickIncomeIncrease_Btn");
}

// Raises two counters: the Value that contacts compare and the number the row shows. Value goes up
// before updateNumberMaterials, so that call already works with the new value. Both additions stop
// at the largest int instead of wrapping.
void Number::baseNumberUp() {
  auto* value = gameObject().getComponent<NumberValue>();
  if (!value) value = NumberValue::Instacne(world()).get();
  if (value) value->Value = saturatingAdd(value->Value, 1);
  updateNumberMaterials(world());
  AddNum(saturatingAdd(number, 1));
  // Value takes precedence over number in the store. Without a NumberValue, number is used, and
  // AddNum has already raised it by then.
  k::write(store(), k::PlayerNumValue, value ? value->Value : number);
}

// Shows the stored base number and the one after it, such as 5 and 6, so the new number has to be
// stored first.
void Number::showUpgradeTexts() {
  GameManager* gm = GameManager::Instance(world()).get();
  if (!gm) return;
  const int base = k::read(store(), k::PlayerNumValue);
  if (gm->CurrentNoText) gm->CurrentNoText->setText(std::to_string(base));
  if (gm->GreaterNoText) gm->GreaterNoText->setText(std::to_string(saturatingAdd(base, 1)));
}

void Number::popEffect() {
  track::TriggerController* rules = rulesOf(gameObject());
  // Switched off here and on again below, so the effect restarts even if it is still showing from
  // the last press.
  if (rules && rules->PopParticlesParent) rules->PopParticlesParent->setActive(false);
  // The scale depends on the number: 1.5 below 2, 1.2 up to 9, 1.4 up to 99 and 1.5 from 100. It
  // is assigned, not multiplied, so repeated presses do not make the number grow.
  const float s = number < 2 ? 1.5f : number <= 9 ? 1.2f : number <= 99 ? 1.4f : 1.5f;
  transform().localScale = {s, s, s};
  // The scale above applies even without a rule engine; only the effects need one.
  if (!rules) return;
  if (rules->PopParticlesParent) rules->PopParticlesParent->setActive(true);
  if (rules->popparticles) rules->popparticles->play();
  if (rules->NumberAnim) rules->NumberAnim->play("Pop");
}

}  // namespace player
