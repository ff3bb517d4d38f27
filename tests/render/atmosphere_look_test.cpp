// The frame's sky and fog come from the scene's first enabled Atmosphere, or stay the renderer's.
#include "render/scene/atmosphere_look.h"

#include "tests/render/render_test_support.h"

namespace render {
namespace {

using nlohmann::json;

// `fields` go on the component and `extra` on the object, so "enabled" in the first and "active"
// in the second are separate switches.
json airObject(const std::string& name, json fields, json extra = json::object()) {
  fields["type"] = "Atmosphere";
  json o = {{"name", name}, {"components", json::array({fields})}};
  for (auto& [k, v] : extra.items()) o[k] = v;
  return o;
}

class AtmosphereLook : public render_test::RenderWorldTest {
 protected:
  Look look;
  CameraView camera;
  void apply() { applyAtmosphere(*world, look, camera); }
};

// The first two are ruled out by different switches, the object's and the component's. Taking the
// red one would give r = 1 instead of 11 / 255, about 0.043.
TEST_F(AtmosphereLook, TheFirstEnabledOneOnAnActiveObjectSetsSkyHorizonAndFog) {
  load(json::array({airObject("Inactive", {{"skyColor", "#ff0000"}}, {{"active", false}}),
                    airObject("Off", {{"skyColor", "#00ff00"}, {"enabled", false}}),
                    airObject("Night", {{"skyColor", "#0b1437"}, {"horizonColor", "#3b4a86"}, {"fogReach", 0.3}})}));
  apply();
  EXPECT_NEAR(camera.background.r, 0x0b / 255.f, 1e-4f);
  EXPECT_NEAR(camera.background.b, 0x37 / 255.f, 1e-4f);
  EXPECT_NEAR(look.horizon.x, 0x3b / 255.f, 1e-4f);
  EXPECT_NEAR(look.horizon.z, 0x86 / 255.f, 1e-4f);
  EXPECT_FLOAT_EQ(look.fogReach, 0.3f);
}

TEST_F(AtmosphereLook, WithoutOneTheCameraAndTheRenderersLookStay) {
  load(json::array({airObject("Off", {{"skyColor", "#00ff00"}, {"enabled", false}})}));
  // Copied before apply(), which changes the fixture's look and camera in place.
  const Look before = look;
  const engine::Color sky = camera.background;
  apply();
  EXPECT_EQ(camera.background, sky);
  EXPECT_FLOAT_EQ(look.horizon.x, before.horizon.x);
  EXPECT_FLOAT_EQ(look.fogReach, before.fogReach);
}

// A reach of 0 counts as not set, while the 0.3 of the first test is taken over.
TEST_F(AtmosphereLook, AFogReachOfNothingKeepsTheRenderersReach) {
  load(json::array({airObject("Typo", {{"fogReach", 0}})}));
  const float reach = look.fogReach;
  apply();
  EXPECT_FLOAT_EQ(look.fogReach, reach);
}

}  // namespace
}  // namespace render
