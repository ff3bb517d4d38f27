// A lower game folder reaching up: must not build.
#include "game/manager/game_manager.h"
#include "player/number.h"
