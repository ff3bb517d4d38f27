// Two launches of the game live side by side in one process: each world registers its own central
// components and keeps its own launch values, and neither sees what the other does or loses.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "ads/ad_constants.h"
#include "ads/ad_controller.h"
#include "app/sim/game_host.h"
#include "engine/engine.h"
#include "game/level/level_manager.h"
#include "game/manager/game_manager.h"
#include "player/number.h"
#include "player/object_mover.h"
#include "player/trigger_controller.h"

namespace {

std::unique_ptr<sim::GameHost> launch() {
  auto host = std::make_unique<sim::GameHost>(sim::HostOptions{NUMBERRUN_CONTENT_DIR, "", 1, nullptr});
  EXPECT_TRUE(host->world().loadSceneNow(host->gameplayScene()));
  return host;
}

void frames(engine::World& w, int n) {
  for (int i = 0; i < n; ++i) w.runFrame(1.0 / 60.0);
}

// The world a registered component lives in, or null while none is registered.
struct Registered {
  const char* name;
  std::function<engine::Component*(engine::World&)> in;
};

const Registered kRegistered[] = {
    {"GameManager", [](engine::World& w) { return game::GameManager::Instance(w).get(); }},
    {"LevelManager", [](engine::World& w) { return game::LevelManager::Instance(w).get(); }},
    {"Number", [](engine::World& w) { return player::Number::Instance(w).get(); }},
    {"ObjectMover", [](engine::World& w) { return player::ObjectMover::Instance(w).get(); }},
    {"TriggerController", [](engine::World& w) { return track::TriggerController::Instance(w).get(); }},
    {"AdController", [](engine::World& w) { return ads::AdController::instance(w).get(); }},
};

TEST(TwoGames, EachWorldRegistersItsOwnCentralComponents) {
  auto first = launch();
  auto second = launch();  // while the first is alive: its components must not stand in the way
  for (int round = 0; round < 3; ++round) {
    frames(first->world(), 1);
    frames(second->world(), 1);
  }
  for (const auto& r : kRegistered) {
    engine::Component* a = r.in(first->world());
    engine::Component* b = r.in(second->world());
    ASSERT_NE(a, nullptr) << r.name;
    ASSERT_NE(b, nullptr) << r.name;
    EXPECT_EQ(&a->world(), &first->world()) << r.name;
    EXPECT_EQ(&b->world(), &second->world()) << r.name;
  }
}

TEST(TwoGames, LaunchValuesChangedInOneWorldStayThere) {
  auto first = launch();
  auto second = launch();
  game::GameManager::session(first->world()).IsMagnet = true;
  game::GameManager::session(first->world()).PannelCounter = 7;
  ads::AdConstants::of(first->world()).showBannerAd = false;
  frames(first->world(), 2);
  frames(second->world(), 2);
  EXPECT_FALSE(game::GameManager::session(second->world()).IsMagnet);
  EXPECT_EQ(game::GameManager::session(second->world()).PannelCounter, 2);
  EXPECT_TRUE(ads::AdConstants::of(second->world()).showBannerAd);
  EXPECT_TRUE(game::GameManager::session(first->world()).IsMagnet) << "the first world keeps its own";
}

TEST(TwoGames, OneWorldEndingLeavesTheOtherPlaying) {
  auto first = launch();
  auto second = launch();
  frames(first->world(), 2);
  first.reset();
  frames(second->world(), 30);
  for (const auto& r : kRegistered) EXPECT_NE(r.in(second->world()), nullptr) << r.name;
  EXPECT_FALSE(second->world().log().contains("Null Reference Exception: "));
}

}  // namespace
