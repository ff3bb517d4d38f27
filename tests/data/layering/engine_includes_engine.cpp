// An engine source including its own layer: compiles.
#include "engine/world.h"
