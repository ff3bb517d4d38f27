#pragma once
// A gameplay scene around the real player and track templates: the game manager with the panels
// the rules touch, the ad controller and analytics, the camera rig, the fracture object, and one
// level built from a level document. Contacts come from the physics world as the player runs.
#include <gtest/gtest.h>

#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_output.h"
#include "engine/engine.h"
#include "engine/haptics/haptics_service.h"
#include "engine/haptics/recording_haptics.h"
#include "engine/store/settings_store.h"
#include "game/manager/game_manager.h"
#include "player/number.h"
#include "player/number_value.h"
#include "player/object_mover.h"
#include "player/trigger_controller.h"
#include "services/ad_platform.h"
#include "services/analytics_platform.h"
#include "services/service_of.h"
#include "tests/support/game_fixture.h"
#include "track/level_file.h"

namespace tracktest {

using nlohmann::json;

// A level: the "Level" template with the given track objects as children and speed.
inline json level(json children, float speed = 10) {
  // A braced list of one object arrives as that object.
  if (children.is_object()) children = json::array({children});
  return {{"template", "Level"},
          {"name", "L0"},
          {"override", {{"LevelManager", {{"Playerspeed", speed}}}}},
          {"children", children}};
}

// The level's own ground strip stretched to `length` from z = 0.
inline json longGround(json lvl, float length) {
  lvl["override"]["Ground/Transform"] = {{"position", {0, -0.5, length / 2}}, {"scale", {16, 1, length}}};
  return lvl;
}

// A template copy at z (x = 0) with component overrides.
inline json at(const std::string& templ, float z, const json& overrides = json::object(),
               const std::string& name = "") {
  json o = {{"template", templ}, {"position", {0, 0, z}}};
  if (!name.empty()) o["name"] = name;
  if (!overrides.empty()) o["override"] = overrides;
  return o;
}

// The level objects are stand-ins: the level under test takes the chosen one's place through the
// level loader, as a scenario's level document does.
inline json trackScene() {
  json levelPaths = json::array();
  for (int i = 0; i < 24; ++i) levelPaths.push_back("Levels/Standin");
  json ui = json::array({
      {{"name", "Revive"}, {"active", false}},
      {{"name", "Settings"}},
      {{"name", "Skins"}},
      {{"name", "Multiplier"}, {"active", false}, {"components", json::array({{{"type", "Text"}}})}},
  });
  json gm = {{"type", "GameManager"},
             {"Levels", levelPaths},
             {"MainPlayer", "Player"},
             {"RevivePannel", "UI/Revive"},
             {"Setting_btn", "UI/Settings"},
             {"SkinSelect_btn", "UI/Skins"},
             {"MultiplierText", "UI/Multiplier"}};
  json lvl = {{"name", "Standin"}, {"active", false}, {"components", json::array({{{"type", "LevelManager"}}})}};
  return {{"objects",
           json::array({
               {{"name", "Ads"},
                {"components", json::array({{{"type", "AdController"}}, {{"type", "InappReviewManager"}}})}},
               {{"name", "Analytics"}, {"components", json::array({{{"type", "PelmoAnalysisManager"}}})}},
               {{"name", "UI"}, {"children", ui}},
               {{"template", "Fracture"}, {"name", "Fracture"}},
               {{"name", "DecreaseSound"},
                {"active", false},
                {"components", json::array({{{"type", "AudioSource"}, {"loop", true}}})}},
               {{"name", "GateLabel"},
                {"active", false},
                {"components", json::array({{{"type", "FloatingLabel"}}, {{"type", "Text"}}})}},
               {{"template", "CameraRig"}, {"name", "CameraRig"}},
               {{"template", "Player"},
                {"name", "Player"},
                {"layer", 11},
                {"override",
                 {{"Rigidbody", {{"constraints", 112}}},
                  {"TriggerController",
                   {{"exploder", "Fracture"}, {"DecreaseNumAudio", "DecreaseSound"}, {"GateLabel", "GateLabel"}}}}}},
               {{"name", "Levels"}, {"children", json::array({lvl})}},
               {{"name", "GameManager"}, {"components", json::array({gm})}},
           })}};
}

// A fresh launch of the game (content, types and build list as shipped) with the track scene
// below in place of the gameplay scene; a reload brings up the shipped one.
struct TrackWorld : test::GameFixture {
  static constexpr double kFrame = 1.0 / 60.0;

  // A failed test shows the console, which names the rule that ran or the file that was bad.
  void TearDown() override {
    if (!HasFailure() || !world) return;
    std::string all;
    for (auto& t : world->log().texts()) all += "  " + t + "\n";
    std::cout << "console:\n" << all.substr(0, 6000);
  }

  // Loads the scene with the player's number at `start` and, unless `run` is false, starts the
  // run the way the first tap does.
  void load(const json& levelDoc, int start, const json& prefs = json::object(), bool run = true) {
    engine::applyJsonToStore(*store, {{"StartGame", 1}, {"PlayerNumValue", start}, {"CurrentIncome", 1.0}});
    engine::applyJsonToStore(*store, prefs);
    player_.reset();
    world->loadSceneFromJson("Gameplay", trackScene());
    ASSERT_NE(track::playLevelInstead(*world, levelDoc, "<test level>"), nullptr);
    frames(1);
    if (run) mover().setEnabled(true);
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) world->runFrame(kFrame);
  }
  void seconds(double s) { frames(static_cast<int>(s * 60 + 0.5)); }
  // Runs until `done` holds or `limit` seconds have passed; returns whether it held.
  template <class F>
  bool runUntil(F&& done, double limit = 10) {
    for (int i = 0; i < static_cast<int>(limit * 60); ++i) {
      if (done()) return true;
      world->runFrame(kFrame);
    }
    return done();
  }

  // Held, since the number may ride a moving piece and stop being a root object.
  engine::Ref<engine::GameObject> player_;
  engine::GameObject& playerObject() {
    if (!player_) player_ = world->find("Player");
    return *player_;
  }
  player::Number& number() { return *playerObject().getComponent<player::Number>(); }
  player::NumberValue& value() { return *playerObject().getComponent<player::NumberValue>(); }
  player::ObjectMover& mover() { return *playerObject().getComponent<player::ObjectMover>(); }
  track::TriggerController& rules() { return *playerObject().getComponent<track::TriggerController>(); }
  engine::GameObject* track(const std::string& name) { return world->find("Levels/L0/" + name); }
  float z() { return playerObject().transform().position().z; }

  services::AdPlatform& ads() { return services::serviceOf<services::AdPlatform>(*world); }
  std::vector<std::string> adKinds(const std::string& request) {
    std::vector<std::string> out;
    for (auto& r : ads().requests)
      if (r.request == request) out.push_back(r.kind);
    return out;
  }
  size_t interstitialRequests() {
    size_t n = 0;
    for (auto& k : adKinds("ShowAd")) n += k == "INTERSTITIAL";
    return n;
  }
  std::vector<std::string> events() {
    std::vector<std::string> out;
    for (auto& e : services::serviceOf<services::AnalyticsPlatform>(*world).events) out.push_back(e.name);
    return out;
  }
  bool sent(const std::string& name) {
    for (auto& e : events())
      if (e == name) return true;
    return false;
  }
  std::vector<engine::RecordingHaptics::Call> haptics() { return engine::recordingHapticsOf(*world)->calls; }
  std::vector<std::string> presets() {
    std::vector<std::string> out;
    for (auto& c : haptics())
      if (c.kind == engine::RecordingHaptics::Kind::Preset) out.push_back(engine::presetName(c.preset));
    return out;
  }
  size_t plays(const std::string& clip) {
    auto* out = dynamic_cast<engine::RecordingAudioOutput*>(&world->audio());
    return out ? out->playCount(clip) : 0;
  }
  size_t reloads() { return world->sceneLoads().size() - 1; }
  int logsStartingWith(const std::string& head) {
    int n = 0;
    for (auto& t : world->log().texts())
      if (t.rfind(head, 0) == 0) ++n;
    return n;
  }
  int logCount(const std::string& line) {
    int n = 0;
    for (auto& t : world->log().texts())
      if (t == line) ++n;
    return n;
  }
};

}  // namespace tracktest
