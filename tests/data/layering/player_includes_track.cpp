// A lower game folder reaching up: must not build.
#include "player/number.h"
#include "track/floating_label.h"
