#pragma once
// The track scene with a clash or a hole track ahead of the number, and the two crowds' state.
#include "crowds/enemy_creator.h"
#include "crowds/player_crowd.h"
#include "tests/track/track_world.h"

namespace crowdtest {

using nlohmann::json;
using tracktest::at;
using tracktest::level;
using tracktest::longGround;

struct CrowdWorld : tracktest::TrackWorld {
  // The clash volume 5 ahead of the number on a ground long enough for both crowds.
  json clashLevel(const json& overrides = json::object()) {
    return longGround(level({at("ClashArena", 5, overrides, "Clash")}), 60);
  }
  // The hole track 5 ahead, the level's ground ending where it starts.
  json holeLevel() {
    json lvl = level({at("HoleTrack", 5, {}, "Holes")});
    lvl["override"]["Ground/Transform"] = {{"position", {0, -0.5, 2.5}}, {"scale", {16, 1, 5}}};
    return lvl;
  }
  crowds::PlayerCrowd& players() { return *world->findObjectOfType<crowds::PlayerCrowd>(true); }
  crowds::EnemyCreator& enemies() { return *world->findObjectOfType<crowds::EnemyCreator>(true); }
  // Sizes a spawned crowd for a case: the figures past `n` go.
  void keep(crowds::FigureList& figures, size_t n) {
    ASSERT_GE(figures.size(), n);
    for (size_t i = n; i < figures.size(); ++i) world->destroy(figures[i].get());
    figures.resize(n);
  }
  bool crowdOut() { return !players().AllEnemies.empty() && players().AllEnemies[0]->activeSelf(); }
  int currentLevel() { return store->getInt("CurrentLevel", 0); }
  int sentCount(const std::string& name) {
    int n = 0;
    for (auto& e : events()) n += e == name;
    return n;
  }
};

}  // namespace crowdtest
