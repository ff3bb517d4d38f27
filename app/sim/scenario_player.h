#pragma once
// Plays a parsed scenario on a host, frame by frame: sets the run up (seed, store keys, stand-ins,
// level, start scene), then before each frame runs the steps and reads the samples whose time has
// come. The headless run and the window drive the same player, so a scenario's steps happen at
// the same game times in both.
#include <memory>
#include <nlohmann/json.hpp>

#include "app/sim/scenario.h"

namespace sim {

class ScenarioPlayer {
 public:
  // `scenario` and `host` must outlive the player.
  ScenarioPlayer(const Scenario& scenario, GameHost& host);
  ~ScenarioPlayer();

  // Seeds the run, writes the store keys, sets the stand-ins and the level, and loads the start
  // scene. Throws ScenarioError.
  void begin();
  // Runs the steps due by the current game time, then reads the samples due. Before each frame.
  void stepsDue();
  // The run has reached its "until" time, or a pause nothing lifts has held it there.
  bool reachedEnd() const;
  // After a frame: the run asked to stop at a scene reload, and one happened.
  bool stoppedByReload() const;
  // The run's report, as numberrun-sim prints it.
  nlohmann::json output();

 private:
  struct Runner;
  std::unique_ptr<Runner> runner_;
};

}  // namespace sim
