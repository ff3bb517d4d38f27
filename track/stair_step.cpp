/*
 * Runs the stair climb from collision contacts on each step. With `once` set and time at normal
 * speed, a contact starts the flight, makes the body heavy, switches off parts of the number and
 * doubles the time scale. Later contacts hold the mover at speed 0 and either push the body up or
 * finish the level. The mover's IsCompleteBounce is the shared end flag: it silences the steps and
 * halts the flight. TotalNumbeValue must be set before the first contact, which finishLineStair
 * does.
 */
#include "track/stair_step.h"

#include "cameras/camera_follow.h"
#include "engine/physics/collision.h"
#include "engine/physics/rigidbody.h"
#include "engine/saturating_int.h"
#include "game/keys/persistent_keys.h"
#include "player/jump_animation.h"
#include "player/number.h"
#include "player/number_value.h"
#include "player/object_mover.h"
#include "player/trigger_controller.h"
#include "ui/disable_anim.h"

namespace track {

namespace {

// The number's components that the climb switches off and on again.
void setClimbParts(engine::GameObject& go, bool on, bool withNumber) {
  if (auto* c = go.getComponent<TriggerController>()) c->setEnabled(on);
  if (withNumber)
    if (auto* c = go.getComponent<player::Number>()) c->setEnabled(on);
  if (auto* c = go.getComponent<player::NumberValue>()) c->setEnabled(on);
  if (auto* c = go.getComponent<player::JumpAnimation>()) c->setEnabled(on);
  if (auto* c = go.getComponent<ui::DisAbleAnim>()) c->setEnabled(on);
}

}  // namespace

void Colliding::onCollisionStay(const engine::Collision& c) {
  // Stays are delivered every step; the enter hook runs the same rule for the first one.
  engine::GameObject& body = c.gameObject();
  player::ObjectMover* mover = player::ObjectMover::Instance(world()).get();
  if (body.layer != kNumberLayer || !mover || mover->IsCompleteBounce) return;
  engine::World& w = world();
  // The body may have no rigidbody in either place, so each use of rb below is guarded.
  auto* rb = c.rigidbody ? c.rigidbody : body.getComponent<engine::Rigidbody>();
  // The set-up raises the time scale to 2, so other steps whose `once` is still true skip it while
  // that scale lasts.
  if (once && w.time().timeScale == 1.0) {
    if (engine::Transform* parent = transform().parent())
      if (auto* flight = parent->gameObject().getComponent<MoveIt>()) flight->setEnabled(true);
    once = false;
    if (rb) {
      rb->velocity = {};
      rb->mass = kClimbMass;
      rb->interpolation = 1;
      rb->collisionDetectionMode = 1;
    }
    setClimbParts(body, false, false);
    w.setTimeScale(2);
    if (auto* cam = cameras::CameraFollow::instance(world()).get()) cam->zOffset = -30;
    w.log().info("CollidingBounce");
  }
  if (!IsCollided) {
    IsCollided = true;
    if (!Hitmusic.empty())
      if (TriggerController* rules = TriggerController::Instance(world()).get()) rules->playOneShot(Hitmusic);
  }
  mover->moveSpeed = 0;
  // With a total of 50, a NextValue of 40 pushes the body up, while a NextValue of 50 falls
  // through and ends the climb.
  if (NextValue < mover->TotalNumbeValue) {
    if (rb) rb->addForce({0, kBounceAcceleration, 0}, engine::ForceMode::Acceleration);
    return;
  }
  TriggerController* rules = TriggerController::Instance(world()).get();
  if (rules && rules->levelCompleted()) return;
  // Set ahead of the rewards so that further contacts return at the top and CurrentLevel rises
  // once per climb.
  mover->IsCompleteBounce = true;
  setClimbParts(body, true, true);
  if (rules) {
    rules->playOneShot(rules->WinSound);
    rules->StairComplete();
  }
  auto& store = w.store();
  game::keys::write(store, game::keys::CurrentLevel,
                    engine::saturatingAdd(game::keys::read(store, game::keys::CurrentLevel), 1));
}

void Colliding::reflect(engine::TypeBuilder<Colliding>& b) {
  b.field("once", &Colliding::once)
      .field("Hitmusic", &Colliding::Hitmusic)
      .field("value", &Colliding::value)
      .field("NextValue", &Colliding::NextValue);
}

// A missing mover does not stop the flight; only a finished climb does.
void MoveIt::update() {
  player::ObjectMover* mover = player::ObjectMover::Instance(world()).get();
  if (mover && mover->IsCompleteBounce) return;
  transform().translate(transform().forward() * (moveSpeed * world().time().dt()));
}

}  // namespace track
