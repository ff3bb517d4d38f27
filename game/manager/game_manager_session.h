#pragma once
// What the game manager keeps for the whole launch, across scene loads: one record per world,
// so a new launch (a new world) starts from these values and two worlds never share them.
namespace game {

struct GameManagerSession {
  // ---- pending-reward flags: which reward a rewarded video on screen is for
  bool CompleteReward = false;
  bool is5xre = false;
  bool isincreases = false;
  bool isincome = false;
  bool IsrewAddition = false;
  bool ismultianyNo = false;
  bool IsCash = false;
  bool IsSkinSet = false;
  bool IsMagnet = false;
  bool IsRevive = false;
  bool IsBaseNumPopup = false;
  bool IsIncomePopUp = false;
  bool IsBothPopUp = false;
  bool isgetcash = false;
  // ---- counters of the upgrade pop-up
  int LevelCounter = 0;   // completion panels since the last upgrade pop-up
  int PannelCounter = 2;  // completion panels per upgrade pop-up
};

}  // namespace game
