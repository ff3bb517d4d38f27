// A lower game folder reaching up: must not build.
#include "crowds/enemy.h"
#include "track/gate_controller.h"
