// Every button of the gameplay scene's interface (the menu, the settings panel and each panel
// template under the canvas, shown or not) is big enough for a fingertip on the smaller phones:
// at least 44 x 44 CSS pixels, the size phone makers ask for, at the page's pixel ratio.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/sim/game_host.h"
#include "engine/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_raycast.h"
#include "tests/support/case_names.h"

namespace render {
namespace {

constexpr float kFingertipCss = 44;

struct Phone {
  const char* name;
  int cssWidth, cssHeight;
  float ratio;
};

const Phone kPhones[] = {{"phone 360x640", 360, 640, 3}, {"phone 390x844", 390, 844, 3}};

void buttonsUnder(const engine::GameObject& go, const std::string& path, std::vector<const engine::GameObject*>& out,
                  std::vector<std::string>& paths) {
  if (go.getComponent<engine::Button>()) {
    out.push_back(&go);
    paths.push_back(path);
  }
  for (const engine::Transform* child : go.transform().children())
    buttonsUnder(child->gameObject(), path + "/" + child->gameObject().name, out, paths);
}

class TouchTargets : public testing::TestWithParam<Phone> {};

TEST_P(TouchTargets, EveryButtonIsAFingertipWideAndHigh) {
  const Phone phone = GetParam();
  auto device = std::make_shared<engine::FakeDevice>();
  device->value.screenWidth = static_cast<int>(static_cast<float>(phone.cssWidth) * phone.ratio);
  device->value.screenHeight = static_cast<int>(static_cast<float>(phone.cssHeight) * phone.ratio);
  std::vector<std::string> reports;
  sim::HostOptions options;
  options.report = [&](const std::string& m) { reports.push_back(m); };
  options.device = device;
  sim::GameHost host(options);
  engine::World& world = host.world();
  ASSERT_TRUE(world.loadSceneNow(host.gameplayScene()));
  world.runFrame(1.0 / 60.0);
  const engine::GameObject* canvas = world.find("Canvas");
  ASSERT_NE(canvas, nullptr);

  std::vector<const engine::GameObject*> buttons;
  std::vector<std::string> paths;
  buttonsUnder(*canvas, "Canvas", buttons, paths);
  // The menu and its free-coin and ad-removal offers, the settings panel, the panels' templates.
  for (const char* expected : {"Canvas/MainMenu/FreeCash_btn", "Canvas/MainMenu/RemoveAds_btn",
                               "Canvas/SettingPannel/Back", "Canvas/RevivePannel"}) {
    bool found = false;
    for (const std::string& p : paths) found = found || p.rfind(expected, 0) == 0;
    EXPECT_TRUE(found) << "no button under " << expected;
  }
  std::ostringstream small;
  for (size_t i = 0; i < buttons.size(); ++i) {
    ASSERT_NE(engine::rootCanvasOf(*buttons[i]), nullptr) << paths[i];
    const engine::Vec2 css = engine::screenRectOf(*buttons[i]).size * (1.f / phone.ratio);
    if (css.x + 0.01f < kFingertipCss || css.y + 0.01f < kFingertipCss)
      small << "\n  " << paths[i] << ": " << css.x << " x " << css.y << " CSS px";
  }
  EXPECT_TRUE(small.str().empty()) << "buttons smaller than " << kFingertipCss << " x " << kFingertipCss << ":"
                                   << small.str();
}

INSTANTIATE_TEST_SUITE_P(Phones, TouchTargets, testing::ValuesIn(kPhones), test::ByName());

}  // namespace
}  // namespace render
