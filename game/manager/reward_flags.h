#pragma once
// The rewarded offers' pending flags: one row per offer, walked by the scenario-facing fields,
// by FalseAllBool and by the reward dispatch, in this order (the order rewards are served in).
#include "game/manager/game_manager_session.h"

namespace game {

struct RewardFlag {
  const char* name;                 // as scenarios and the log name it
  bool GameManagerSession::*field;  // where the launch keeps it
};

inline constexpr RewardFlag kRewardFlags[] = {
    {"CompleteReward", &GameManagerSession::CompleteReward},
    {"is5xre", &GameManagerSession::is5xre},
    {"isincreases", &GameManagerSession::isincreases},
    {"isincome", &GameManagerSession::isincome},
    {"IsrewAddition", &GameManagerSession::IsrewAddition},
    {"ismultianyNo", &GameManagerSession::ismultianyNo},
    {"IsCash", &GameManagerSession::IsCash},
    {"IsSkinSet", &GameManagerSession::IsSkinSet},
    {"IsMagnet", &GameManagerSession::IsMagnet},
    {"IsRevive", &GameManagerSession::IsRevive},
    {"IsBaseNumPopup", &GameManagerSession::IsBaseNumPopup},
    {"IsIncomePopUp", &GameManagerSession::IsIncomePopUp},
    {"IsBothPopUp", &GameManagerSession::IsBothPopUp},
    {"isgetcash", &GameManagerSession::isgetcash},
};

}  // namespace game
