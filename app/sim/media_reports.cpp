#include "app/sim/media_reports.h"

#include <set>

#include "engine/audio/audio_source.h"
#include "engine/engine.h"

namespace sim {

const std::string& SimAudioOutput::sourcePath(int sourceId) {
  auto it = paths_.find(sourceId);
  if (it != paths_.end()) return it->second;
  std::string path;
  if (world)
    for (auto* s : world->findObjectsOfType<engine::AudioSource>(true))
      if (s->sourceId() == sourceId) path = s->gameObject().path();
  // Kept, so a stop while the source is being destroyed still names it.
  forgetGoneSources();
  return paths_[sourceId] = path;
}

// Each gameplay reload makes new sources: once many are known, those no longer in the world
// are forgotten, so the names and clips kept stay as many as the sources alive. One being
// destroyed is still in the world and keeps its name for its last stop.
void SimAudioOutput::forgetGoneSources() {
  if (!world || paths_.size() < 2 * entries.kept()) return;
  std::set<int> alive;
  for (engine::Scene* scene : world->loadedScenes())
    for (auto& go : scene->objects())
      for (auto& c : go->components())
        if (auto* s = dynamic_cast<engine::AudioSource*>(c.get())) alive.insert(s->sourceId());
  std::erase_if(paths_, [&](const auto& p) { return !alive.count(p.first); });
  std::erase_if(lastClip_, [&](const auto& p) { return !alive.count(p.first); });
}

void SimAudioOutput::play(const engine::AudioPlay& request) {
  RecordingAudioOutput::play(request);
  lastClip_[request.sourceId] = request.clip;
  entries.push_back(
      {true, request.clip, sourcePath(request.sourceId), request.time, request.loop, request.oneShot, request.volume});
}

void SimAudioOutput::stop(int sourceId) {
  RecordingAudioOutput::stop(sourceId);
  Entry e;
  e.play = false;
  // A source with no recorded play gets an empty clip name here.
  e.clip = lastClip_[sourceId];
  e.source = sourcePath(sourceId);
  e.time = world ? world->time().time : 0;
  entries.push_back(e);
}

void SimUrlOpener::openUrl(const std::string& url) {
  RecordingUrlOpener::openUrl(url);
  // The reporter pairs `times` with `opened` by index, so each call has to add to both.
  times.push_back(world ? world->time().time : 0);
  if (forward) forward->openUrl(url);
}

void addMediaReports(SimExtensions& ext, engine::World& world, const MediaRecorders& recorders) {
  recorders.audio->world = &world;
  recorders.opener->world = &world;
  auto audio = recorders.audio;
  auto opener = recorders.opener;
  ext.reporters.push_back([audio, opener](engine::World&, nlohmann::json& out) {
    nlohmann::json sounds = nlohmann::json::array();
    for (auto& e : audio->entries) {
      nlohmann::json j{{"kind", e.play ? "play" : "stop"}, {"clip", e.clip}, {"source", e.source}, {"time", e.time}};
      // A stop entry holds only defaults in these fields, so they are left out.
      if (e.play) {
        j["oneShot"] = e.oneShot;
        j["loop"] = e.loop;
        j["volume"] = e.volume;
      }
      sounds.push_back(j);
    }
    out["audio"] = sounds;
    nlohmann::json opened = nlohmann::json::array();
    for (size_t i = 0; i < opener->opened.size(); ++i)
      opened.push_back({{"url", opener->opened[i]}, {"time", opener->times[i]}});
    out["opened"] = opened;
  });
}

}  // namespace sim
