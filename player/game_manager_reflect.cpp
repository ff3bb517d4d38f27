// The game manager's fields and operations as scene data, buttons and scenarios name them. Here,
// beside the player, because its MainPlayer reference needs the player's mover type whole.
#include "engine/quoting.h"
#include "game/manager/game_manager.h"
#include "game/manager/reward_flags.h"
#include "player/object_mover.h"

namespace game {

// Binds text names to members in stages: plain fields, properties for values held in the session,
// a check on the levels, then operations. The text is what data outside the code refers to. A
// member can be renamed in C++ as long as its string stays, but a changed string no longer matches
// scene data or buttons that use the old one.
void GameManager::reflect(engine::TypeBuilder<GameManager>& b) {
  using G = GameManager;
  // The spellings are part of the names and must be copied exactly. PriceBar pairs with FreeBar,
  // for example, but the income pair is PriceBaIncomer and FreeBarIncome.
  b.field("GamePlayScene", &G::GamePlayScene)
      .field("MainPlayer", &G::MainPlayer)
      .field("IsPlayerRun", &G::IsPlayerRun)
      .field("Hand", &G::Hand)
      .field("MainCamera", &G::MainCamera)
      .field("IsOnClick", &G::IsOnClick)
      .field("CameraAnglesFocus", &G::CameraAnglesFocus)
      .field("TotalCash", &G::TotalCash)
      .field("Levels", &G::Levels)
      .field("LevelNo", &G::LevelNo)
      .field("IsTest", &G::IsTest)
      .field("LevelNoText", &G::LevelNoText)
      .field("MainMenu", &G::MainMenu)
      .field("SettingPannel", &G::SettingPannel)
      .field("RateUsPannel", &G::RateUsPannel)
      .field("SoundBarOn", &G::SoundBarOn)
      .field("SoundBarOff", &G::SoundBarOff)
      .field("VfxBarOn", &G::VfxBarOn)
      .field("VfxBarOff", &G::VfxBarOff)
      .field("VibrationBaron", &G::VibrationBaron)
      .field("Vibrationbaroff", &G::Vibrationbaroff)
      .field("CurrentNoText", &G::CurrentNoText)
      .field("GreaterNoText", &G::GreaterNoText)
      .field("PriceBar", &G::PriceBar)
      .field("FreeBar", &G::FreeBar)
      .field("CurrentNoTextIncome", &G::CurrentNoTextIncome)
      .field("GreaterNoTextIncome", &G::GreaterNoTextIncome)
      .field("PriceBaIncomer", &G::PriceBaIncomer)
      .field("FreeBarIncome", &G::FreeBarIncome)
      .field("CompletePannel", &G::CompletePannel)
      .field("MultiplierText", &G::MultiplierText)
      .field("horizontalSpiner", &G::horizontalSpiner)
      .field("IsLeft", &G::IsLeft)
      .field("IsRight", &G::IsRight)
      .field("Setting_btn", &G::Setting_btn)
      .field("SkinSelect_btn", &G::SkinSelect_btn)
      .field("audioSources", &G::audioSources)
      .field("SkinPannel", &G::SkinPannel)
      .field("ModernNumPannel", &G::ModernNumPannel)
      .field("SkinFillenUnlockPannel", &G::SkinFillenUnlockPannel)
      .field("LoadingImage", &G::LoadingImage)
      .field("RevivePannel", &G::RevivePannel)
      .field("completePannelReward", &G::completePannelReward)
      .field("GetCashPopUp", &G::GetCashPopUp)
      .field("IsPopUpActive", &G::IsPopUpActive)
      .field("UpgradeBaseNumberPopUp", &G::UpgradeBaseNumberPopUp)
      .field("gamestart_btn", &G::gamestart_btn)
      .field("PanleFor_AudioMob", &G::PanleFor_AudioMob)
      .field("nothanks_cash", &G::nothanks_cash)
      .field("myCornerButton", &G::myCornerButton)
      .field("privacyPolicyUrl", &G::privacyPolicyUrl);
  // The launch values read and write like fields, so scenarios can set and dump them.
  for (const RewardFlag& f : kRewardFlags) {
    // These bools live in the world's session, not in the manager, so there is no member of G to
    // bind as a field. f.field is itself a pointer to a session member, applied with .* on each
    // read or write. The lambdas copy f, so each keeps its own member pointer after the loop has
    // moved on. A new entry in kRewardFlags is exposed here without further code.
    b.template property<bool>(
        f.name, [f](const G& g) { return session(g.world()).*f.field; },
        [f](G& g, bool v) { session(g.world()).*f.field = v; });
  }
  // The counter is also held in the session, so setting it through one manager changes what any
  // other manager in the same world reads. The value is stored as given, with no range check here.
  b.template property<int>(
      "LevelCounter", [](const G& g) { return session(g.world()).LevelCounter; },
      [](G& g, int v) { session(g.world()).LevelCounter = v; });
  // Same route as LevelCounter: read from and written to the session, unchecked.
  b.template property<int>(
      "PannelCounter", [](const G& g) { return session(g.world()).PannelCounter; },
      [](G& g, int v) { session(g.world()).PannelCounter = v; });

  // The game switches on the one level it plays; one that starts on registers its level manager
  // first and takes the place of the level played.
  b.check("Levels", [](const G& gm, const std::function<void(const std::string&)>& report) {
    // Empty slots are skipped and each active level gets its own report. With level 0 off, level 1
    // on, an empty slot and level 3 on, two messages come out. The check only reports; it does not
    // switch a level off.
    for (auto& level : gm.Levels)
      if (level && level->activeSelf())
        report("level " + engine::quoteText(level->path()) +
               " starts active: only the level played may be on (give its file \"active\": false)");
  });

  // Most names equal their method, but FalseAllBool runs clearRewardFlags. ShowCompletePannel and
  // showCompletePanel are two separate operations that differ in case and spelling, so take care
  // which one a button names. FireBaseEvents needs the cast to pick the overload taking a string,
  // since the bare name would be ambiguous.
  b.op("StartLevels", &G::StartLevels)
      .op("OnClickMenuBtn", &G::OnClickMenuBtn)
      .op("Run", &G::Run)
      .op("Play", &G::Play)
      .op("OnClickSetting", &G::OnClickSetting)
      .op("OnClickSettingBack", &G::OnClickSettingBack)
      .op("onClickSettingBtns", &G::onClickSettingBtns)
      .op("SettingBtnsSetting", &G::SettingBtnsSetting)
      .op("DisAbleAllAudios", &G::DisAbleAllAudios)
      .op("OnClickPP", &G::OnClickPP)
      .op("OnclickSkinSelect_Btn", &G::OnclickSkinSelect_Btn)
      .op("OnclickSkinSelect_BtnBack", &G::OnclickSkinSelect_BtnBack)
      .op("OnClickModernNumSelecter", &G::OnClickModernNumSelecter)
      .op("RemoveAds", &G::RemoveAds)
      .op("SuccesfullyPurchased", &G::SuccesfullyPurchased)
      .op("OnClickFreeCash", &G::OnClickFreeCash)
      .op("AdCash", &G::AdCash)
      .op("OnClickGetCashPopUp", &G::OnClickGetCashPopUp)
      .op("AddCashPopUp", &G::AddCashPopUp)
      .op("OnClickNoThanksCashPopUp", &G::OnClickNoThanksCashPopUp)
      .op("destroycashpanel", &G::destroycashpanel)
      .op("ShowAdOnclick", &G::ShowAdOnclick)
      .op("PositionButton", &G::PositionButton)
      .op("ShowCompletePannel", &G::ShowCompletePannel)
      .op("showCompletePanel", &G::showCompletePanel)
      .op("OnCompleteSkinFiller", &G::OnCompleteSkinFiller)
      .op("FalseAllBool", &G::clearRewardFlags)
      .op("FireBaseEvents", static_cast<void (G::*)(std::string)>(&G::FireBaseEvents))
      .op("FireBaseStartEvent", &G::FireBaseStartEvent);
}

}  // namespace game
