#include "track/register_track_types.h"

#include <stdexcept>

#include "engine/type_registry.h"
#include "player/tags.h"
#include "player/trigger_controller.h"
#include "track/change_number_pos.h"
#include "track/cutter_anim.h"
#include "track/destroy_mesh.h"
#include "track/floating_label.h"
#include "track/freeze_y_position.h"
#include "track/gate_controller.h"
#include "track/greater_number_finish.h"
#include "track/ground_check.h"
#include "track/mesh_breaker.h"
#include "track/multiplier_gate.h"
#include "track/reduce_able_object.h"
#include "track/stair_step.h"
#include "track/value_holders.h"

namespace track {

void registerTrackTypes(engine::TypeRegistry& types) {
  // A tag with two rules, or a known tag the contact entry neither handles nor ignores, is a
  // mistake in the table: no game may start with it.
  if (auto problems = TriggerController::triggerRuleProblems(); !problems.empty())
    throw std::logic_error("trigger rules: " + problems.front());
  types.add<TriggerController>();
  types.add<GateController>();
  types.add<MuliplicationValue>();
  types.add<MultiplierGate>();
  types.add<CompleteObstacleValue>();
  types.add<JumpValue>();
  types.add<multiplier>();
  types.add<ReduceAbleObject>();
  types.add<CutterAnim>();
  types.add<GreaterNumberFinish>();
  types.add<Colliding>();
  types.add<MoveIt>();
  types.add<DestroyMesh>();
  types.add<MeshBreaker>();
  types.add<ChangeNumberPos>();
  types.add<GroundCheck>();
  types.add<FreezeYPosition>();
  types.add<FloatingLabel>();
  tags::registerTags(types);
}

}  // namespace track
