#pragma once
// Shared by the UI tests: a world on a phone-sized screen that is not the canvas's reference
// size, and a component whose operations the controls are bound to.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/audio_output.h"
#include "engine/engine.h"
#include "engine/register_engine_types.h"
#include "tests/support/scene_lookup.h"

namespace ui_test {

using nlohmann::json;

// Records the bound calls it receives, e.g. "OnClickLevel(3)".
class Menu : public engine::Component {
 public:
  static constexpr const char* kTypeName = "Menu";
  std::vector<std::string> calls;

  void OnClickMenuBtn() { calls.push_back("OnClickMenuBtn()"); }
  void OnClickLevel(int level) { calls.push_back("OnClickLevel(" + std::to_string(level) + ")"); }
  void OnSlide(float v) { calls.push_back("OnSlide(" + json(v).dump() + ")"); }

  static void reflect(engine::TypeBuilder<Menu>& b) {
    b.op("OnClickMenuBtn", &Menu::OnClickMenuBtn).op("OnClickLevel", &Menu::OnClickLevel).op("OnSlide", &Menu::OnSlide);
  }
};

class UiTest : public testing::Test {
 protected:
  std::shared_ptr<engine::FakeDevice> device = std::make_shared<engine::FakeDevice>();
  std::shared_ptr<engine::RecordingAudioOutput> audio = std::make_shared<engine::RecordingAudioOutput>();
  std::unique_ptr<engine::World> world;

  // Two thirds of the reference size: one canvas unit is 2/3 of a pixel.
  UiTest(int screenWidth = 720, int screenHeight = 1280) {
    device->value.screenWidth = screenWidth;
    device->value.screenHeight = screenHeight;
  }
  void SetUp() override {
    engine::WorldSetup setup;
    setup.device = device;
    setup.audio = audio;
    world = std::make_unique<engine::World>(setup);
    engine::registerEngineTypes(world->types());
    world->types().add<Menu>();
  }
  // Loads the objects beside a "Manager" object that carries the Menu.
  void load(json objects) {
    objects.push_back({{"name", "Manager"}, {"components", {{{"type", "Menu"}}}}});
    world->loadSceneFromJson("Test", {{"objects", objects}});
  }
  Menu& menu() { return *world->find("Manager")->getComponent<Menu>(); }
  engine::GameObject& object(const std::string& path) { return test::objectAt(*world, path); }
  template <class T>
  T& component(const std::string& path) {
    return test::componentAt<T>(*world, path);
  }
  std::string logText() const {
    std::string out;
    for (auto& l : world->log().lines()) out += l.text + "\n";
    return out;
  }
};

// A rectangle element: centred anchors unless given, the size and position in canvas units.
inline json rect(std::vector<float> anchoredPosition, std::vector<float> size) {
  return {{"type", "RectTransform"}, {"anchoredPosition", anchoredPosition}, {"sizeDelta", size}};
}

}  // namespace ui_test
