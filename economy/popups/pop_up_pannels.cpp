/*
 * Picks one of three offers when the pop-up starts, fills in its texts and at once moves the
 * stored index on, so the next showing gets the next offer. A click on an offer changes no number
 * or income here: it raises a session flag for the offer, fires events and asks for a rewarded
 * video. Declining plays a click animation and then hides the pop-up object held by the game
 * manager. The manager, the ad service and the scene references may be absent, and the steps that
 * need them are then skipped.
 */
#include "economy/popups/pop_up_pannels.h"

#include <string>

#include "economy/popups/spiral_turn.h"
#include "engine/saturating_int.h"
#include "game/keys/persistent_keys.h"
#include "game/manager/game_manager.h"
#include "player/float_text.h"
#include "services/ad_requests.h"

namespace economy {

namespace k = game::keys;
using game::GameManager;

namespace {

constexpr int kOfferCount = 3;  // the starting number, the income, both

void setText(engine::Text* t, const std::string& s) {
  if (t) t->setText(s);
}

// LevelNo is raised by one for the event names, so 0 reads as "1"; with no manager the result is
// also "1".
std::string levelNumber(engine::World& world) {
  auto* gm = GameManager::Instance(world).get();
  return std::to_string(engine::saturatingAdd(gm ? gm->LevelNo : 0, 1));
}

// The three offers come in turn; a stored index outside them (an older build's, a hand-edited
// store) is read back into the turn instead of showing the double offer and counting on for ever.
int offerInTurn(engine::World& world, int stored) {
  // In C++ the remainder keeps the sign of the stored value, so one % is not enough for negatives:
  // -1 gives -1, plus 3 is 2, and the second % leaves 2. A stored 4 becomes 1.
  const int inTurn = ((stored % kOfferCount) + kOfferCount) % kOfferCount;
  if (inTurn != stored)
    world.log().warning("CurrentPannelIndex " + std::to_string(stored) + " is outside 0-2; read as " +
                        std::to_string(inTurn));
  return inTurn;
}

}  // namespace

bool advancePopUpRotation(engine::World& world, int shown) {
  engine::SettingsStore& store = world.store();
  // Only 2 ends a turn: 0 stores 1 and 1 stores 2, both returning false, while 2 falls through to
  // store 0 and count the turn. The caller must pass an index already brought into 0-2, since
  // other values would simply be counted up.
  if (shown != 2) {
    k::write(store, k::CurrentPannelIndex, engine::saturatingAdd(shown, 1));
    return false;
  }
  k::write(store, k::CurrentPannelIndex, 0);
  k::write(store, k::PannelValuesOrder, engine::saturatingAdd(k::read(store, k::PannelValuesOrder), 1));
  // A reference into the session, so the assignment below changes the session's own counter;
  // PannelValuesOrder above is the count that goes to the store.
  int& perPopUp = GameManager::session(world).PannelCounter;
  perPopUp = engine::saturatingAdd(perPopUp, 1);
  return true;
}

// While this flag is up, RewardMultiplier leaves out its needle sound.
void PopUpPannels::onEnable() {
  if (auto* gm = GameManager::Instance(world()).get()) gm->IsPopUpActive = true;
}

void PopUpPannels::onDisable() {
  if (auto* gm = GameManager::Instance(world()).get()) gm->IsPopUpActive = false;
}

void PopUpPannels::start() { chooseOffer(); }

void PopUpPannels::update() { turnSpiral(spiralImage.get(), world().time().dt()); }

// Shows the stored starting number beside what the bonus would make it, such as 120 and 170.
// Nothing is written to the store, and a null text is skipped by setText.
void PopUpPannels::fillNumberTexts(engine::Text* now, engine::Text* after) {
  const int base = k::read(world().store(), k::PlayerNumValue);
  setText(now, std::to_string(base));
  setText(after, std::to_string(engine::saturatingAdd(base, kNumberBonus)));
}

void PopUpPannels::fillIncomeTexts(engine::Text* now, engine::Text* after) {
  const float income = k::read(world().store(), k::CurrentIncome);
  setText(now, player::floatText(income));
  setText(after, player::floatText(income + kIncomeBonus));
}

void PopUpPannels::chooseOffer() {
  auto& store = world().store();
  // The member keeps the offer on show, while the stored index is moved past it at the end of this
  // method.
  CurrentPannelIndex = offerInTurn(world(), k::read(store, k::CurrentPannelIndex));
  if (CurrentPannelIndex == 0 || CurrentPannelIndex == 1) {
    // At most one of these is true after this branch, and OnClickUpgrade later chooses its reward
    // by them. The double offer leaves both as they were, as its own button goes to
    // OnClickUpgradePop2, which does not read them.
    isUpgradeNum = CurrentPannelIndex == 0;
    IsUpgradeIncome = CurrentPannelIndex == 1;
    engine::setActiveIfSet(PopUp1, true);
    engine::setActiveIfSet(PopUp2, false);
    engine::setActiveIfSet(basebumberupgradedata, isUpgradeNum);
    engine::setActiveIfSet(IncomeUpgradeData, IsUpgradeIncome);
    if (isUpgradeNum)
      fillNumberTexts(BaseStartNumber.get(), UpgradeNumber.get());
    else
      fillIncomeTexts(StartIncomeValue.get(), UpgradeIncomeValue.get());
  } else {
    engine::setActiveIfSet(PopUp1, false);
    engine::setActiveIfSet(PopUp2, true);
    // Only the height changes; x and z are copied back, so the button keeps its place across the
    // screen.
    if (NoThanks_Btn) {
      engine::Vec3 p = NoThanks_Btn->transform().localPosition;
      p.y = kDoubleNoThanksY;
      NoThanks_Btn->transform().localPosition = p;
    }
    fillNumberTexts(BaseStartNumberPopup2.get(), UpgradeNumberPopup2.get());
    fillIncomeTexts(StartIncomeValuePopup2.get(), UpgradeIncomeValuePopup2.get());
    world().log().info("What is this");
  }
  // The turn moves on when an offer is shown, not when it is taken, so a declined offer also gives
  // way to the next one.
  advancePopUpRotation(world(), CurrentPannelIndex);
}

void PopUpPannels::ActiveNothanks_Btn() { engine::setActiveIfSet(NoThanks_Btn, true); }

// Shared by both upgrade buttons. A null event means no offer is chosen: the flag stays untouched
// and the level event is left out, but the click event and the ad request still go ahead.
void PopUpPannels::requestReward(bool& flag, const char* event) {
  GameManager::FalseAllBool(world());
  if (event) {
    // Set after FalseAllBool, so that whatever that call resets cannot undo the choice made here.
    flag = true;
    // With LevelNo 4 and the starting number offer the event is
    // "Rewarded_5PopUpPannel_UpgradeBaseNumber"; the parts are joined without a separator.
    GameManager::FireBaseEvents(world(), "Rewarded_" + levelNumber(world()) + event);
  }
  GameManager::FireBaseEvents(world(), "PopUpPannel_Rewarded_Click");
  if (services::adRequests(world())) services::adRequests(world())->ShowAd(services::AdType::REWARDED);
}

void PopUpPannels::OnClickUpgrade() {
  if (isUpgradeNum)
    requestReward(GameManager::session(world()).IsBaseNumPopup, "PopUpPannel_UpgradeBaseNumber");
  else if (IsUpgradeIncome)
    requestReward(GameManager::session(world()).IsIncomePopUp, "PopUpPannel_UpgradeIncome");
  else
    requestReward(GameManager::session(world()).IsBaseNumPopup, nullptr);
}

void PopUpPannels::OnClickUpgradePop2() {
  requestReward(GameManager::session(world()).IsBothPopUp, "PopUpPannel_UpgradeBaseNumberAndIncome");
}

void PopUpPannels::OnClickNoThanks() {
  if (NoThanks_Btn)
    if (auto* anim = NoThanks_Btn->getComponent<engine::Animator>()) anim->play("Click_Nothanks");
  // The half second lets the click animation be seen before the pop-up goes. The string must stay
  // spelled like the operation registered in reflect.
  invoke("Nothannks", 0.5);
}

void PopUpPannels::Nothannks() {
  // Hides the object the manager refers to, not this component's own object; without a manager
  // nothing is hidden.
  if (auto* gm = GameManager::Instance(world()).get()) engine::setActiveIfSet(gm->UpgradeBaseNumberPopUp, false);
}

void PopUpPannels::reflect(engine::TypeBuilder<PopUpPannels>& b) {
  b.field("spiralImage", &PopUpPannels::spiralImage)
      .field("NoThanks_Btn", &PopUpPannels::NoThanks_Btn)
      .field("BaseStartNumber", &PopUpPannels::BaseStartNumber)
      .field("UpgradeNumber", &PopUpPannels::UpgradeNumber)
      .field("basebumberupgradedata", &PopUpPannels::basebumberupgradedata)
      .field("isUpgradeNum", &PopUpPannels::isUpgradeNum)
      .field("StartIncomeValue", &PopUpPannels::StartIncomeValue)
      .field("UpgradeIncomeValue", &PopUpPannels::UpgradeIncomeValue)
      .field("IncomeUpgradeData", &PopUpPannels::IncomeUpgradeData)
      .field("IsUpgradeIncome", &PopUpPannels::IsUpgradeIncome)
      .field("CurrentPannelIndex", &PopUpPannels::CurrentPannelIndex)
      .field("PopUp1", &PopUpPannels::PopUp1)
      .field("PopUp2", &PopUpPannels::PopUp2)
      .field("BaseStartNumberPopup2", &PopUpPannels::BaseStartNumberPopup2)
      .field("UpgradeNumberPopup2", &PopUpPannels::UpgradeNumberPopup2)
      .field("StartIncomeValuePopup2", &PopUpPannels::StartIncomeValuePopup2)
      .field("UpgradeIncomeValuePopup2", &PopUpPannels::UpgradeIncomeValuePopup2)
      .field("basebumberupgradedataPopup2", &PopUpPannels::basebumberupgradedataPopup2)
      .field("IncomeUpgradeDataPopup2", &PopUpPannels::IncomeUpgradeDataPopup2)
      .field("IsPopUp2", &PopUpPannels::IsPopUp2)
      .op("ActiveNothanks_Btn", &PopUpPannels::ActiveNothanks_Btn)
      .op("OnClickUpgrade", &PopUpPannels::OnClickUpgrade)
      .op("OnClickUpgradePop2", &PopUpPannels::OnClickUpgradePop2)
      .op("OnClickNoThanks", &PopUpPannels::OnClickNoThanks)
      .op("Nothannks", &PopUpPannels::Nothannks);
}

}  // namespace economy
