/*
 * Compares each number that is not the player's with the player's value once at start, which sets
 * its colour and whether it is solid. From then on update only moves it, while the magnet is
 * active and Player is set.
 */
#include "player/number_value.h"

#include "game/level/assign_parent_material.h"
#include "game/level/collectable_contacts.h"
#include "player/move_towards.h"

namespace player {

void NumberValue::awake() { engine::claimInstance(Instacne(world()), this); }

void NumberValue::start() {
  if (!IsPlayer) colourAgainstPlayer();
}

void NumberValue::colourAgainstPlayer() {
  if (!Player) {
    world().log().warning("NumberValue: collectable " + gameObject().name + " has no Player to compare with");
    return;
  }
  auto* colours = gameObject().getComponent<game::AssignParentMaterial>();
  // Equal values count as collectable: against a 5, a player on 5 gets blue and a player on 4 gets
  // red.
  if (Player->Value < Value) {
    if (colours) colours->ChangeMaterialRed();
    game::setContactSolid(gameObject(), true);
  } else {
    game::setContactSolid(gameObject(), false);
    if (colours) colours->ChangeMaterialBlue();
  }
}

void NumberValue::update() {
  if (!IsMagnetActive || !Player) return;
  const engine::Vec3 target = Player->transform().position();
  const engine::Vec3 here = transform().position();
  if (isCollidingFromBack) {
    // Scaled by frame time: a frame of 0.02 s moves it up to 1 unit.
    transform().setPosition(moveTowards(here, target, kBackPullSpeed * world().time().dt()));
  } else {
    // Not scaled by frame time, so the step limit applies per frame.
    transform().setPosition(moveTowards(here, target, kFrontPullStep));
    world().log().info("CollidedFromBackSide");
  }
}

void NumberValue::reflect(engine::TypeBuilder<NumberValue>& b) {
  b.field("Value", &NumberValue::Value)
      .field("Player", &NumberValue::Player)
      .field("Mesh", &NumberValue::Mesh)
      .field("IsMagnetActive", &NumberValue::IsMagnetActive)
      .field("isCollidingFromBack", &NumberValue::isCollidingFromBack)
      .field("IsPlayer", &NumberValue::IsPlayer)
      .op("colourAgainstPlayer", &NumberValue::colourAgainstPlayer);
}

}  // namespace player
