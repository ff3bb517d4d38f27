#pragma once
// Followers: along a path of points once, after the player at an offset, round a loop of
// waypoints for ever.
#include <vector>

#include "engine/engine.h"

namespace scenery {

// One linear leg of `duration` seconds to each point in turn, as one sequence of tweens.
class FollowPath : public engine::Component {
 public:
  static constexpr const char* kTypeName = "FollowPath";

  std::vector<engine::Ref<engine::GameObject>> pathPoints;
  float duration = 5;

  void start() override;
  static void reflect(engine::TypeBuilder<FollowPath>& b) {
    b.field("pathPoints", &FollowPath::pathPoints).field("duration", &FollowPath::duration);
  }
};

// Eases toward (offset.x, player.y + offset.y, player.z + offset.z): across the track it keeps
// to the offset alone.
class FollowPlayer : public engine::Component {
 public:
  static constexpr const char* kTypeName = "FollowPlayer";
  static constexpr float kCatchUpPerSecond = 0.7f;

  engine::Ref<engine::GameObject> player;
  engine::Vec3 offset;

  void update() override;
  static void reflect(engine::TypeBuilder<FollowPlayer>& b) {
    b.field("player", &FollowPlayer::player).field("offset", &FollowPlayer::offset);
  }
};

class WaypointFollower : public engine::Component {
 public:
  static constexpr const char* kTypeName = "WaypointFollower";
  static constexpr float kReachedDistance = 0.1f;

  std::vector<engine::Ref<engine::GameObject>> waypoints;
  float moveSpeed = 5;

  void start() override;
  void update() override;
  int currentWaypoint() const { return current_; }
  static void reflect(engine::TypeBuilder<WaypointFollower>& b) {
    b.field("waypoints", &WaypointFollower::waypoints)
        .field("moveSpeed", &WaypointFollower::moveSpeed)
        .field("currentWaypoint", &WaypointFollower::current_);
  }

 private:
  int current_ = 0;
};

}  // namespace scenery
