/*
 * Adds the player-side component types to the engine's type registry, so that scene data can refer
 * to them.
 */
#include "player/register_player_types.h"

#include "engine/type_registry.h"
#include "player/ground_movers.h"
#include "player/jump_animation.h"
#include "player/number.h"
#include "player/number_value.h"
#include "player/numeral_japanese.h"
#include "player/numeral_label.h"
#include "player/numeral_selecter.h"
#include "player/object_mover.h"
#include "player/pop_punch.h"

namespace player {

// A new component in this group needs its header included above and its own add line here before
// scene data can use it through this registration.
void registerPlayerTypes(engine::TypeRegistry& types) {
  types.add<Number>();
  types.add<NumberValue>();
  types.add<ModernNumberSelecter>();
  types.add<JapaneseNumericConverter>();
  types.add<NumeralLabel>();
  types.add<ObjectMover>();
  types.add<PlayerLimitValue>();
  types.add<SetOutterBounds>();
  types.add<JumpAnimation>();
  types.add<JumpController>();
  types.add<ObjectJumpPostioning>();
  types.add<KeepObjectOnGround>();
  types.add<MoveOnRamp>();
  types.add<CurvedRampMovement>();
  types.add<PopPunch>();
}

}  // namespace player
