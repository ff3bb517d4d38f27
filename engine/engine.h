#pragma once
// What a component source needs: objects, components, reflection, the world and its clocks.
#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/guard.h"
#include "engine/ref_codec.h"
#include "engine/reflection.h"
#include "engine/routine.h"
#include "engine/scene_singleton.h"
#include "engine/type_registry.h"
#include "engine/world.h"
