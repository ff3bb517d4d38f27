/*
 * Casts a ray straight down from a probe and records in the game manager whether ground is missing
 * on the probe's side. Hitting something tagged Ground clears that side's flag and hitting
 * anything else sets it. A ray that hits nothing within kRayLength leaves the flag unchanged, as
 * does a level below kFirstProbedLevel.
 */
#include <cstdio>

#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "game/manager/game_manager.h"
#include "player/object_mover.h"
#include "player/tags.h"

namespace player {

namespace {
std::string pointText(engine::Vec3 p) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "(%.2f, %.2f, %.2f)", static_cast<double>(p.x), static_cast<double>(p.y),
                static_cast<double>(p.z));
  return buf;
}
}  // namespace

void SetOutterBounds::update() {
  game::GameManager* gm = game::GameManager::Instance(world()).get();
  if (!gm || gm->LevelNo < kFirstProbedLevel) return;
  engine::RaycastHit hit;
  if (!world().physics().raycast(transform().position(), {0, -1, 0}, hit, kRayLength)) return;
  if (hit.collider && hit.collider->compareTag(track::tags::kGround)) {
    world().log().info("Ray hit the ground at: " + pointText(hit.point));
    if (positive > 0)
      gm->IsRight = false;
    else if (positive < 0)
      gm->IsLeft = false;
    return;
  }
  if (positive > 0) {
    world().log().info("NotOnGround right side");
    gm->IsRight = true;
  } else {
    world().log().info("NotOnGround left side");
    gm->IsLeft = true;
  }
}

}  // namespace player
