/*
 * Adds the crowd components to the engine's type registry in one call. Each shown class brings its
 * own kTypeName and static reflect, which describe its fields and ops, so a new component needs
 * both as well as a line here.
 */
#include "crowds/register_crowd_types.h"

#include "crowds/chase.h"
#include "crowds/clash_complete.h"
#include "crowds/crowd_counter.h"
#include "crowds/dummy_stickman.h"
#include "crowds/enemy.h"
#include "crowds/enemy_creator.h"
#include "crowds/fps_test.h"
#include "crowds/hole_track.h"
#include "crowds/player.h"
#include "crowds/player_crowd.h"
#include "crowds/swarm.h"
#include "engine/type_registry.h"

namespace crowds {

void registerCrowdTypes(engine::TypeRegistry& types) {
  types.add<PlayerCrowd>();
  types.add<Player>();
  types.add<HoleTrackPlayerControl>();
  types.add<HoleSplitPlayer>();
  types.add<ClashComplete>();
  types.add<CrowdCounter>();
  types.add<EnemyCreator>();
  types.add<Enemy>();
  types.add<CharacterController3D>();
  types.add<EnemyController3D>();
  types.add<CollisionDetector>();
  types.add<Manager>();
  types.add<SwarmAi>();
  types.add<MoveAndDestroy>();
  types.add<DummyStickman>();
  // This one lives in a namespace of its own, so its name is qualified.
  types.add<TestingEnviroment::FPSTest>();
}

}  // namespace crowds
