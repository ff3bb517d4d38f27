// Game code reaching into the app: must not compile.
#include "app/sim/game_host.h"
