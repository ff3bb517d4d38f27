/*
 * Hands the scenery component types to the engine's type registry, one add call per type.
 */
#include "scenery/register_scenery_types.h"

#include "engine/type_registry.h"
#include "scenery/ground_keepers.h"
#include "scenery/material_effects.h"
#include "scenery/path_followers.h"
#include "scenery/plane_details.h"
#include "scenery/rotators.h"
#include "scenery/shape_spawners.h"
#include "scenery/skybox_manager.h"
#include "scenery/test_controllers.h"

namespace scenery {

// The calls pass nothing but the type, so names and fields come from the classes themselves,
// through members such as kTypeName and reflect. A new component needs its header included above
// and its own line here.
void registerSceneryTypes(engine::TypeRegistry& types) {
  types.add<Rotate>();
  types.add<Rotator>();
  types.add<MaterialScrolling>();
  types.add<ShiningEffect>();
  types.add<ColorEffectChange>();
  types.add<ScaleDependentCollider>();
  types.add<SparrowShapeSpawn>();
  types.add<SpiralGenerator>();
  types.add<NumberCircleGenerator>();
  types.add<planeDetails>();
  types.add<setlocalpos>();
  types.add<FollowPath>();
  types.add<FollowPlayer>();
  types.add<WaypointFollower>();
  types.add<SkyboxManager>();
  types.add<example>();
  types.add<MoveCube>();
  types.add<MoveOnCurve>();
}

}  // namespace scenery
