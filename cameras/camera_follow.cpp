/*
 * Moves the camera toward its target in fixedUpdate() and turns it in update(), so position and
 * rotation never depend on each other here. start() records the rotation that goToStartRotation()
 * restores and may look up the target by tag. Without a target the rig stays where it is and logs
 * an error on each physics step.
 */
#include "cameras/camera_follow.h"

#include "player/tags.h"

namespace cameras {

namespace {
// Returns the first live, active match in scene order, or null when there is none. The scene keeps
// ownership.
engine::GameObject* findTagged(engine::World& world, const std::string& tag) {
  for (engine::Scene* s : world.loadedScenes())
    for (auto& go : s->objects())
      if (!go->destroyPending() && go->activeInHierarchy() && go->tag == tag) return go.get();
  return nullptr;
}
}  // namespace

void CameraFollow::awake() { engine::claimInstance(instance(world()), this); }

void CameraFollow::start() {
  startRotation = targetRot = transform().localRotation;
  // The search result, even null, replaces a target assigned earlier; switch followPlayerDefault
  // off to keep that one.
  if (followPlayerDefault) target = findTagged(world(), track::tags::kPlayer);
  // The cursor lock has no meaning on a phone or in the headless game.
}

void CameraFollow::update() {
  // Turns by a share of the remaining angle: at 60 frames a second, 5 / 60 or about 8 % per frame.
  // The clamp makes a frame of 0.2 s or longer land exactly on rotboster.
  if (IsBooster)
    transform().setRotation(
        engine::slerp(transform().rotation(), rotboster, engine::clamp01(kBoosterTiltRate * world().time().dt())));
}

void CameraFollow::fixedUpdate() {
  if (!target) {
    world().log().error("ameraFollow:  NO TARGET FOUND");
    return;
  }
  const engine::Vec3 t = target->transform().position();
  const engine::Vec3 c = transform().position();
  // The speeds are percentages: 25 closes a gap of 8 to 6, then to 4.5. Over 100 snaps to the goal
  // and below 0 holds still. Time is not a factor, so a different physics step length changes how
  // fast the camera follows.
  const float rx = engine::clamp01(followSpeedX / 100), ry = engine::clamp01(followSpeedY / 100),
              rz = engine::clamp01(followSpeedZ / 100);
  transform().setPosition({c.x + (t.x - c.x) * rx, c.y + (t.y + yOffset - c.y) * ry, c.z + (t.z + zOffset - c.z) * rz});
}

void CameraFollow::onDisable() {}

// Mouse-look is not part of the run; these keep the rig's interface whole.
void CameraFollow::rotate() {}
// Takes effect at once, without easing. While IsBooster is set, the next update() tilts away
// again.
void CameraFollow::goToStartRotation() { transform().localRotation = startRotation; }

void CameraFollow::reflect(engine::TypeBuilder<CameraFollow>& b) {
  b.field("target", &CameraFollow::target)
      .field("followPlayerDefault", &CameraFollow::followPlayerDefault)
      .field("turnSpeed", &CameraFollow::turnSpeed)
      .field("followSpeedX", &CameraFollow::followSpeedX)
      .field("followSpeedY", &CameraFollow::followSpeedY)
      .field("followSpeedZ", &CameraFollow::followSpeedZ)
      .field("rotationSmooting", &CameraFollow::rotationSmooting)
      .field("cursorLocked", &CameraFollow::cursorLocked)
      .field("forceStartRotation", &CameraFollow::forceStartRotation)
      .field("forceStartRotationSpeed", &CameraFollow::forceStartRotationSpeed)
      .field("yOffset", &CameraFollow::yOffset)
      .field("zOffset", &CameraFollow::zOffset)
      .field("lookAngle", &CameraFollow::lookAngle)
      .field("targetRot", &CameraFollow::targetRot)
      .field("startRotation", &CameraFollow::startRotation)
      .field("rotboster", &CameraFollow::rotboster)
      .field("IsBooster", &CameraFollow::IsBooster)
      .field("Left", &CameraFollow::Left)
      .field("Right", &CameraFollow::Right)
      .op("rotate", &CameraFollow::rotate)
      .op("goToStartRotation", &CameraFollow::goToStartRotation);
}

}  // namespace cameras
