// An engine source reaching up into the game: must not compile.
#include "game/manager/game_manager.h"
