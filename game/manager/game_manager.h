#pragma once
// The gameplay scene's manager: starts each level, runs the menu, the settings panel and the
// completion flow, and owns the session flags that survive the reload after every level.
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/manager/game_manager_session.h"

namespace player {
class ObjectMover;
}

namespace game {

class GameManager : public engine::Component {
 public:
  static constexpr const char* kTypeName = "GameManager";

  static constexpr engine::InstanceSlot<GameManager> Instance{};

  // The launch's pending-reward flags and pop-up counters, kept by the world.
  static GameManagerSession& session(engine::World& world) { return world.services().obtain<GameManagerSession>(); }

  // ---- scene data
  std::string GamePlayScene = "Gameplay";
  engine::Ref<player::ObjectMover> MainPlayer;  // its object also holds Number and TriggerController
  bool IsPlayerRun = false;
  engine::Ref<engine::GameObject> Hand;
  engine::Ref<engine::GameObject> MainCamera;
  bool IsOnClick = false;
  engine::Ref<engine::GameObject> CameraAnglesFocus;
  engine::Ref<engine::Text> TotalCash;
  std::vector<engine::Ref<engine::GameObject>> Levels;
  int LevelNo = 0;
  bool IsTest = false;
  engine::Ref<engine::Text> LevelNoText;
  engine::Ref<engine::GameObject> MainMenu, SettingPannel, RateUsPannel;
  engine::Ref<engine::GameObject> SoundBarOn, SoundBarOff, VfxBarOn, VfxBarOff, VibrationBaron, Vibrationbaroff;
  engine::Ref<engine::Text> CurrentNoText, GreaterNoText;
  engine::Ref<engine::GameObject> PriceBar, FreeBar;
  engine::Ref<engine::Text> CurrentNoTextIncome, GreaterNoTextIncome;
  engine::Ref<engine::GameObject> PriceBaIncomer, FreeBarIncome;
  engine::Ref<engine::GameObject> CompletePannel;
  engine::Ref<engine::Text> MultiplierText;
  engine::Ref<engine::GameObject> horizontalSpiner;
  bool IsLeft = false, IsRight = false;
  engine::Ref<engine::GameObject> Setting_btn, SkinSelect_btn;
  std::vector<engine::Ref<engine::AudioSource>> audioSources;
  engine::Ref<engine::GameObject> SkinPannel, ModernNumPannel;
  engine::Ref<engine::GameObject> SkinFillenUnlockPannel;
  engine::Ref<engine::GameObject> LoadingImage;
  engine::Ref<engine::GameObject> RevivePannel;
  engine::Ref<engine::GameObject> completePannelReward;
  engine::Ref<engine::GameObject> GetCashPopUp;
  bool IsPopUpActive = false;
  engine::Ref<engine::GameObject> UpgradeBaseNumberPopUp;
  engine::Ref<engine::GameObject> gamestart_btn;
  engine::Ref<engine::GameObject> PanleFor_AudioMob;
  engine::Ref<engine::Animator> nothanks_cash;
  engine::Ref<engine::Button> myCornerButton;
  // Where the privacy-policy button leads; a setting of the build, kept in the scene data.
  std::string privacyPolicyUrl;

  // ---- engine hooks
  void awake() override;
  void onEnable() override;
  void start() override;
  void update() override;

  // ---- level start and run
  void StartLevels();
  void OnClickMenuBtn();
  void Run();
  void Play() {}

  // ---- settings panel
  void OnClickSetting();
  void OnClickSettingBack();
  void onClickSettingBtns(std::string Name);
  void SettingBtnsSetting();
  void DisAbleAllAudios(bool active);
  void OnClickPP();

  // ---- panels
  void OnclickSkinSelect_Btn();
  void OnclickSkinSelect_BtnBack();
  void OnClickModernNumSelecter();

  // ---- purchases and coins for videos
  void RemoveAds(std::string productId);
  void SuccesfullyPurchased();
  void OnClickFreeCash();
  void AdCash();
  void OnClickGetCashPopUp();
  void AddCashPopUp();
  void OnClickNoThanksCashPopUp();
  void destroycashpanel();
  void ShowAdOnclick();
  void PositionButton();

  // ---- completion
  void ShowCompletePannel();
  void showCompletePanel();
  void OnCompleteSkinFiller(float delaySeconds);

  // ---- shared helpers
  static void FalseAllBool(engine::World& world);
  void clearRewardFlags() { FalseAllBool(world()); }  // FalseAllBool as buttons and scenarios call it
  // Sends one analytics event while the ad controller exists; never throws.
  static void FireBaseEvents(engine::World& world, const std::string& Log);
  void FireBaseEvents(std::string Log) { FireBaseEvents(world(), Log); }
  void FireBaseStartEvent();

  const std::string& removeAdsProduct() const { return removeAdsStr; }

  static void reflect(engine::TypeBuilder<GameManager>& b);

 private:
  // Which level indices send the attribution event on each completion path.
  enum class CompletionPath { CompletePanel, AfterSkinPanel };
  void continueCompletion(CompletionPath path);
  engine::Routine completeAfterSkinPanel(float delaySeconds);
  void playClickSound();
  void setAllAudio(bool enabled);
  void showUpgradeFaces();

  std::string removeAdsStr;
};

}  // namespace game
