/*
 * Turns the calls kept by the recording haptics into the "haptics" part of a scenario's output and
 * lets a scenario switch steady vibration support. Both hooks look up the recorder in the world
 * when they run, so registering them needs no world.
 */
#include "app/sim/haptics_report.h"

#include <memory>

#include "engine/engine.h"
#include "engine/haptics/haptics_service.h"
#include "engine/haptics/recording_haptics.h"

namespace sim {

namespace {

nlohmann::json callJson(const engine::RecordingHaptics::Call& c) {
  nlohmann::json j{{"kind", engine::kindName(c.kind)}, {"time", c.time}};
  switch (c.kind) {
    case engine::RecordingHaptics::Kind::Output:
      j["on"] = c.on;
      break;
    case engine::RecordingHaptics::Kind::Preset:
      j["preset"] = engine::presetName(c.preset);
      j["played"] = c.played;
      break;
    case engine::RecordingHaptics::Kind::Constant:
      j["amplitude"] = c.amplitude;
      j["frequency"] = c.frequency;
      j["duration"] = c.duration;
      // For a steady vibration the call's preset field holds the fallback, hence the different key
      // from the one a Preset call uses.
      j["fallback"] = engine::presetName(c.preset);
      j["fellBack"] = c.fellBack;
      j["played"] = c.played;
      break;
  }
  return j;
}

void reportHaptics(engine::World& w, nlohmann::json& out) {
  // Starting from an array makes the output [] instead of null when there is no recorder or no
  // call.
  nlohmann::json calls = nlohmann::json::array();
  if (auto* rec = engine::recordingHapticsOf(w))
    for (auto& c : rec->calls) calls.push_back(callJson(c));
  out["haptics"] = calls;
}

std::string constantOption(engine::World& w, const nlohmann::json& v) {
  if (!v.is_boolean()) return "\"hapticsConstant\" must be true or false";
  auto* rec = engine::recordingHapticsOf(w);
  if (!rec) return "the haptics of this run cannot be changed";
  rec->supportsConstant = v.get<bool>();
  return {};
}

}  // namespace

void addHapticsReport(SimExtensions& ext) {
  ext.reporters.push_back(reportHaptics);
  ext.platformOptions["hapticsConstant"] = constantOption;
}

}  // namespace sim
