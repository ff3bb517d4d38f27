#pragma once
// The steering bot at the window's controls (--bot greedy): a new bot for every gameplay scene,
// as every load of it starts the run again, fed before each frame like a finger on the screen.
#include <optional>
#include <string>

#include "app/bot/level_bot.h"
#include "engine/world.h"

namespace desktop {

class BotAtControls {
 public:
  void sceneLoaded(engine::World& w, const std::string& gameplay) {
    bot_.reset();
    if (w.activeScene().name() == gameplay) bot_.emplace();
  }
  void beforeFrame(engine::World& w) {
    if (bot_) bot_->beforeFrame(w);
  }

 private:
  std::optional<bot::LevelBot> bot_;
};

}  // namespace desktop
