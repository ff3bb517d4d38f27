// The top game folder sees every folder below it.
#include "ads/ad_controller.h"
#include "economy/spin/spin_prize.h"
#include "game/manager/game_manager.h"
#include "player/trigger_controller.h"
#include "track/gate_controller.h"
#include "ui/run_hud.h"
