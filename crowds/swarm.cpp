/*
 * Builds swarms and pairs them off. Each SwarmAi waits, scatters copies around itself, adds them
 * to the Manager's players or enemies list, then grows them with a tween. After its own delay the
 * Manager matches the two lists by index and gives each MoveAndDestroy its opposite as target,
 * which that component follows with its nav agent. Only figures already listed when that delay
 * ends are paired.
 */
#include "crowds/swarm.h"

#include <algorithm>

#include "engine/nav/nav_agent.h"
#include "engine/spawn_budget.h"
#include "engine/tween/tween_manager.h"

namespace crowds {

// Overwrites whatever is in the slot, so with several Managers the last one to wake is the one the
// swarms report to.
void Manager::awake() { instance(world()) = this; }

void Manager::start() { invoke("SetTargets", kPairSeconds); }

void Manager::SetTargets() {
  // With 20 players and 15 enemies, 15 pairs form and the last 5 players get no target here.
  const size_t pairs = std::min(players.size(), enemies.size());
  for (size_t i = 0; i < pairs; ++i) {
    engine::GameObject* p = players[i].get();
    engine::GameObject* e = enemies[i].get();
    if (!p || !e) continue;
    if (auto* m = p->getComponent<MoveAndDestroy>()) m->target = e;
    if (auto* m = e->getComponent<MoveAndDestroy>()) m->target = p;
    world().log().info("SetTargetHere");
  }
}

void Manager::reflect(engine::TypeBuilder<Manager>& b) {
  b.field("players", &Manager::players).field("enemies", &Manager::enemies).op("SetTargets", &Manager::SetTargets);
}

void SwarmAi::start() { startRoutine(spawn()); }

// Draws from the cube around the sphere until a point falls inside: (0.9, 0.9, 0) has squared
// length 1.62 and is drawn again, while (0.5, 0.5, 0.5) has 0.75 and is returned. About half the
// draws pass, and the points are spread evenly through the sphere.
engine::Vec3 SwarmAi::insideUnitSphere() {
  engine::Random& r = world().random();
  for (;;) {
    engine::Vec3 p{r.range(-1.f, 1.f), r.range(-1.f, 1.f), r.range(-1.f, 1.f)};
    if (p.sqrLength() <= 1) return p;
  }
}

engine::Routine SwarmAi::spawn() {
  co_await engine::wait(kSpawnSeconds);
  if (!player) {
    world().log().error(gameObject().path() + ": SwarmAi has no figure template (player)");
    co_return;
  }
  engine::Transform& own = transform();
  const int count = engine::spawnAllowance(world(), *player, sizeToSpawn, gameObject().path() + ": SwarmAi");
  for (int i = 0; i < count; ++i) {
    const engine::Vec3 r = insideUnitSphere();
    // The sphere's y is dropped for a fixed height, so the copies land on a flat disc, denser
    // toward its middle.
    const engine::Vec3 at{own.position().x + kScatter * r.x, kHeight, own.position().z + kScatter * r.z};
    engine::GameObject* copy = world().instantiate(*player, at, engine::Quat{}, &own);
    players.emplace_back(copy);
    if (Manager* m = Manager::instance(world()).get()) (isPlayer ? m->players : m->enemies).emplace_back(copy);
  }
  co_await engine::wait(kGrowSeconds);
  for (auto& p : players)
    if (p) world().tweens().scale(p->transform(), targetScale, animationTime).setEase(easeType);
}

void SwarmAi::reflect(engine::TypeBuilder<SwarmAi>& b) {
  b.field("player", &SwarmAi::player)
      .field("sizeToSpawn", &SwarmAi::sizeToSpawn)
      .field("isPlayer", &SwarmAi::isPlayer)
      .field("players", &SwarmAi::players)
      .field("targetScale", &SwarmAi::targetScale)
      .field("animationTime", &SwarmAi::animationTime)
      .field("easeType", &SwarmAi::easeType);
}

// The parent's first child is only the starting target; Manager::SetTargets can replace it later.
void MoveAndDestroy::start() {
  if (engine::Transform* parent = transform().parent())
    if (parent->childCount() > 0) target = &parent->child(0)->gameObject();
}

void MoveAndDestroy::update() {
  if (!target) return;
  // The target may be moving too, so the destination is refreshed on every update.
  if (auto* agent = gameObject().getComponent<engine::NavAgent>())
    agent->setDestination(target->transform().position());
}

void MoveAndDestroy::reflect(engine::TypeBuilder<MoveAndDestroy>& b) { b.field("target", &MoveAndDestroy::target); }

}  // namespace crowds
