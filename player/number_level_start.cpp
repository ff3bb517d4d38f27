// Level start of the player's number: the style or skin, the stored starting number, prices and
// income texts, written fresh on the very first run.
#include "game/keys/persistent_keys.h"
#include "game/manager/game_manager.h"
#include "player/float_text.h"
#include "player/number.h"
#include "player/number_value.h"

namespace player {

namespace k = game::keys;

engine::SettingsStore& Number::store() const { return world().store(); }

void Number::awake() { engine::claimInstance(Instance(world()), this); }

// Both branches dress the templates and end in AddNum with the number as it stands. The level
// start that follows calls AddNum again, so the row finally shown is built from templates that
// already carry the style or skin.
void Number::start() {
  if (k::isOn(store(), k::ChangeModernNum)) {
    // Arabic wins when both keys are on; with neither on, the style index is 0.
    int style = k::isOn(store(), k::SelectArabicNum) ? 1 : k::isOn(store(), k::SelectHindiNum) ? 2 : 0;
    ChangeModernNumber(style);
  } else {
    SkinController();
  }
  if (k::read(store(), k::StartGame) != 0)
    levelStartLaterRun();
  else
    levelStartFirstRun();
  // Reads number, so it must follow the level start that sets the row.
  moveRightOfCentreWhenWide();
  // Delayed so that figures which join the level's list after this point still get the stored
  // numeral style.
  invoke("SetMeshes", 1.5);
}

void Number::levelStartLaterRun() {
  number = k::read(store(), k::PlayerNumValue);
  if (auto* value = gameObject().getComponent<NumberValue>()) value->Value = number;
  // The upgrade button charges this cached copy, so it must follow the stored price.
  IncreaseNumPrice = k::read(store(), k::IncreaseNumPrice);
  if (IncreseNumberPriceText) IncreseNumberPriceText->setText(std::to_string(k::read(store(), k::IncreaseNumPrice)));
  if (IncreseIncomePriceText) IncreseIncomePriceText->setText(std::to_string(k::read(store(), k::IncomePrice)));
  showIncomeTexts();
  // Despite its name, IncreaseIncome holds the price of the income upgrade; the income itself is
  // under CurrentIncome.
  IncreaseIncome = k::read(store(), k::IncomePrice);
  AddNum(number);
}

void Number::levelStartFirstRun() {
  // From now on start() takes the later-run path, so every value that path reads has to be stored
  // in this method.
  k::write(store(), k::StartGame, 1);
  k::write(store(), k::PlayerNumValue, 2);
  k::write(store(), k::IncreaseNumPrice, 100);
  if (IncreseNumberPriceText) IncreseNumberPriceText->setText(std::to_string(k::read(store(), k::IncreaseNumPrice)));
  k::write(store(), k::IncomePrice, 500);
  IncreaseIncome = k::read(store(), k::IncomePrice);
  if (IncreseIncomePriceText) IncreseIncomePriceText->setText(std::to_string(IncreaseIncome));
  AddNum(number);
  k::write(store(), k::CurrentIncome, 1.0f);
  game::GameManager* gm = game::GameManager::Instance(world()).get();
  const float income = k::read(store(), k::CurrentIncome);
  // The ".0" is fixed text that suits the whole 1.0 just stored. showIncomeTexts, which also meets
  // incomes such as 1.1, appends nothing.
  if (gm && gm->CurrentNoTextIncome) gm->CurrentNoTextIncome->setText(floatText(income) + ".0");
  if (gm && gm->GreaterNoTextIncome) gm->GreaterNoTextIncome->setText(floatText(income + 0.1f));
}

// The second text previews the next upgrade: an income of 1.3 is shown beside 1.4. The 0.1 has to
// match kIncomeStep in the upgrades.
void Number::showIncomeTexts() {
  game::GameManager* gm = game::GameManager::Instance(world()).get();
  if (!gm) return;
  const float income = k::read(store(), k::CurrentIncome);
  if (gm->CurrentNoTextIncome) gm->CurrentNoTextIncome->setText(floatText(income));
  if (gm->GreaterNoTextIncome) gm->GreaterNoTextIncome->setText(floatText(income + 0.1f));
}

void Number::moveRightOfCentreWhenWide() {
  if (number <= 9) return;
  engine::Vec3 p = transform().position();
  // An absolute x, so repeated calls do not drift.
  transform().setPosition({0.5f, p.y, p.z});
}

// Reads the balance from the store, so callers write the new balance first.
void Number::refreshCoinText() {
  game::GameManager* gm = game::GameManager::Instance(world()).get();
  if (gm && gm->TotalCash) gm->TotalCash->setText(std::to_string(k::read(store(), k::TotalCash)));
}

}  // namespace player
