/*
 * Moves objects in two ways: FollowPath hands its whole route to the tween manager in start, while
 * the other two take a step in each update, scaled by the frame time.
 */
#include "scenery/path_followers.h"

#include <algorithm>

#include "engine/tween/tween_manager.h"

namespace scenery {

using engine::Vec3;

void FollowPath::start() {
  if (pathPoints.size() < 2) {
    world().log().warning("Path requires at least two points.");
    return;
  }
  engine::TweenManager& tw = world().tweens();
  engine::Sequence path = tw.sequence();
  // Empty references add no leg. Positions are read now, so points that move later don't bend the
  // path.
  for (auto& point : pathPoints)
    if (point) path.append(tw.move(transform(), point->transform().position(), duration).setEase(engine::Ease::Linear));
  engine::Log* log = &world().log();
  path.appendCallback([log] { log->info("Path completed."); }).setTarget(transform());
}

void FollowPlayer::update() {
  if (!player) return;
  const Vec3 p = player->transform().position();
  const Vec3 target{offset.x, p.y + offset.y, p.z + offset.z};
  // A 0.1 s frame closes 7% of the gap; the clamp stops a very long frame from overshooting.
  const float share = std::clamp(kCatchUpPerSecond * world().time().dt(), 0.f, 1.f);
  transform().setPosition(engine::lerp(transform().position(), target, share));
}

void WaypointFollower::start() {
  current_ = 0;
  if (!waypoints.empty() && waypoints.front()) transform().setPosition(waypoints.front()->transform().position());
}

void WaypointFollower::update() {
  if (waypoints.empty()) return;
  // The index is also a reflected field, so it is brought into range before use.
  current_ = std::clamp(current_, 0, static_cast<int>(waypoints.size()) - 1);
  auto& target = waypoints[static_cast<size_t>(current_)];
  if (!target) return;
  const Vec3 goal = target->transform().position();
  const Vec3 here = transform().position();
  const Vec3 toGoal = goal - here;
  const float step = moveSpeed * world().time().dt();
  const float left = toGoal.length();
  // Lands exactly on the goal when the step would reach it; with 3 left and a step of 0.5 it
  // covers a sixth of the way.
  transform().setPosition(left <= step || left <= 0 ? goal : here + toGoal * (step / left));
  if (engine::distance(transform().position(), goal) < kReachedDistance)
    current_ = (current_ + 1) % static_cast<int>(waypoints.size());
}

}  // namespace scenery
