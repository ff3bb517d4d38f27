#include "game/game_types.h"

#include "engine/engine.h"

namespace game {

void registerGameTypes(engine::TypeRegistry& types) {}

}  // namespace game
