#pragma once
// Builds a World that runs the game headless: content from disk, the game's types, the build
// list, and the stand-ins the headless tools control.
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "app/build_info.h"
#include "engine/world.h"

namespace sim {

class EventJournalWriter;

struct HostOptions {
  std::string contentDir = NUMBERRUN_CONTENT_DIR;
  std::string storePath;  // empty: a fresh memory store; else where the build keeps settings
  std::uint64_t seed = 1;
  std::function<void(const std::string&)> report;                // problems with the store and content
  std::shared_ptr<engine::DeviceInfo> device = nullptr;          // null: the pretend device
  std::shared_ptr<engine::UrlOpener> urlOpener = nullptr;        // also opens what the game opens
  std::shared_ptr<engine::AudioOutput> audio = nullptr;          // null: the recorder behind the "audio" report
  std::shared_ptr<engine::ContentCache> contentCache = nullptr;  // null: the world's own
};

// What scenarios can set on the stand-ins, and what they add to the output. Later systems
// register theirs here; unknown option names are scenario errors.
struct SimExtensions {
  // Returns an error message, or empty when the value was taken.
  std::map<std::string, std::function<std::string(engine::World&, const nlohmann::json&)>> platformOptions;
  std::vector<std::function<void(engine::World&, nlohmann::json& out)>> reporters;
  std::function<std::string(engine::World&)> outcome;            // "complete", "fail" or "running"
  std::vector<std::function<void(engine::World&)>> beforeFrame;  // watchers, after a time's steps, before its frame
  std::vector<std::function<void(engine::World&)>> afterFrame;   // watchers, after each frame of a run
  std::function<std::string(engine::World&, const nlohmann::json& level)> levelOverride;
  // A scenario's "device" block: a preset name or device keys; returns an error message or empty.
  std::function<std::string(engine::World&, const nlohmann::json& device)> device;
};

class GameHost {
 public:
  explicit GameHost(HostOptions options);
  ~GameHost();
  GameHost(const GameHost&) = delete;
  GameHost& operator=(const GameHost&) = delete;
  // The events table writer, or null when the run keeps no events table (a memory store).
  EventJournalWriter* events() { return events_.get(); }
  engine::World& world() { return *world_; }
  SimExtensions& extensions() { return extensions_; }
  const std::string& gameplayScene() const { return gameplayScene_; }
  const std::string& contentDir() const { return options_.contentDir; }
  // One frame with the watchers around it.
  void runFrame(double frameTime);

 private:
  HostOptions options_;
  std::unique_ptr<engine::World> world_;
  SimExtensions extensions_;
  // With a store file: the analytics journal goes to its events table (before the world goes).
  std::unique_ptr<EventJournalWriter> events_;
  std::string gameplayScene_;
};

}  // namespace sim
