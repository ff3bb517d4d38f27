// A lower game folder reaching up: must not build.
#include "ads/ad_controller.h"
#include "economy/spin/spin_prize.h"
