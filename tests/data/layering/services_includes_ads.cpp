// A service interface reaching into the game code behind it: must not compile.
#include "ads/ad_controller.h"
