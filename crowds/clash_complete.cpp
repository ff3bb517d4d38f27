/*
 * Opens a clash or a hole track: shows the start particles and tells the crowd roots to bring out
 * their hidden figures. StartClash is the entry point, and on a clash it schedules Split to hide
 * both particles one second later.
 */
#include "crowds/clash_complete.h"

#include "crowds/enemy_creator.h"
#include "crowds/player_crowd.h"

namespace crowds {

namespace {

void show(const engine::Ref<engine::GameObject>& go, bool on) {
  if (go) go->setActive(on);
}

// Finds T on the root object. A root that is unset or lacks T is logged with the owner's path and
// field and gives null, which StartClash skips, so one badly set crowd does not hold back the
// other.
template <class T>
T* crowdOn(engine::Component& who, const engine::Ref<engine::GameObject>& root, const char* field) {
  T* c = root ? root->getComponent<T>() : nullptr;
  if (!c) who.world().log().error(who.gameObject().path() + ": ClashComplete." + field + " has no " + T::kTypeName);
  return c;
}

}  // namespace

void ClashComplete::StartClash() {
  show(PlayerParticle, true);
  // Returns before the Split call, so on a hole track the particle is not timed off here.
  if (IsHoleTrack) {
    if (auto* players = crowdOn<PlayerCrowd>(*this, PlayerCharacters, "PlayerCharacters")) players->SetObjects();
    return;
  }
  show(EnemyParticle, true);
  // The string matches the op name registered in reflect; keep the two in step.
  invoke("Split", kSplitSeconds);
  if (auto* players = crowdOn<PlayerCrowd>(*this, PlayerCharacters, "PlayerCharacters")) players->SetObjects();
  if (auto* enemies = crowdOn<EnemyCreator>(*this, EnemyCharacters, "EnemyCharacters")) enemies->SetObjects();
}

void ClashComplete::Split() {
  show(PlayerParticle, false);
  if (!IsHoleTrack) show(EnemyParticle, false);
}

void ClashComplete::reflect(engine::TypeBuilder<ClashComplete>& b) {
  b.field("PlayerCharacters", &ClashComplete::PlayerCharacters)
      .field("EnemyCharacters", &ClashComplete::EnemyCharacters)
      .field("PlayerParticle", &ClashComplete::PlayerParticle)
      .field("EnemyParticle", &ClashComplete::EnemyParticle)
      .field("IsHoleTrack", &ClashComplete::IsHoleTrack)
      .op("StartClash", &ClashComplete::StartClash)
      .op("Split", &ClashComplete::Split);
}

}  // namespace crowds
