/*
 * Builds a modal dialog from plain UI objects: a kept-alive root canvas, a full-screen dim, and a
 * panel with a title, a body and a row of buttons. The buttons are sized to fill the row whatever
 * their number, and each is wired to its caller's action. Nothing here closes the dialog; it
 * stands until the returned root is destroyed.
 */
#include "services/stand_in_dialog.h"

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "services/stand_in_widgets.h"

namespace services {

namespace {

// Above every menu and panel of the game.
constexpr int kDialogOrder = 1000;

}  // namespace

engine::GameObject* openDialog(engine::World& world, const DialogContent& content) {
  engine::GameObject* root = world.createObject(content.name);
  root->layer = kUiLayer;
  world.dontDestroyOnLoad(*root);
  root->addComponent<engine::Canvas>()->sortingOrder = kDialogOrder;

  // The dim covers the whole screen and takes every tap the panel does not.
  engine::GameObject* dim = world.createObject("Dim", &root->transform());
  dim->layer = kUiLayer;
  auto* dimRect = dim->addComponent<engine::RectTransform>();
  dimRect->anchorMin = {0, 0};
  dimRect->anchorMax = {1, 1};
  dimRect->sizeDelta = {0, 0};
  dim->addComponent<engine::Image>()->color = {0, 0, 0, 0.6f};

  const engine::Color ink{0.12f, 0.13f, 0.18f, 1};
  engine::GameObject* panel = element(world, "Panel", &root->transform(), {900, 760}, {0, 0});
  auto* face = panel->addComponent<engine::Image>();
  face->color = {0.97f, 0.97f, 0.99f, 1};
  face->cornerRadius = 48;
  label(world, &panel->transform(), "Title", content.title, 64, {820, 120}, {0, 270}, ink);
  label(world, &panel->transform(), "Body", content.body, 44, {800, 300}, {0, 60}, {0.3f, 0.32f, 0.4f, 1});

  const float n = static_cast<float>(content.buttons.size());
  // The row is 820 units wide with gaps of 30. Two buttons get (820 - 30) / 2 = 395 each, centred
  // at -212.5 and 212.5. With no buttons the width is 0, which avoids a division by zero.
  const float width = n > 0 ? (820.f - 30.f * (n - 1)) / n : 0;
  for (size_t i = 0; i < content.buttons.size(); ++i) {
    const DialogButton& b = content.buttons[i];
    float x = -410.f + width / 2 + static_cast<float>(i) * (width + 30.f);
    engine::GameObject* go = element(world, b.name, &panel->transform(), {width, 150}, {x, -260});
    auto* img = go->addComponent<engine::Image>();
    // The last button gets the blue accent and those before it grey, so the order in
    // `content.buttons` decides which one stands out.
    img->color =
        i + 1 == content.buttons.size() ? engine::Color{0.16f, 0.55f, 0.98f, 1} : engine::Color{0.62f, 0.65f, 0.72f, 1};
    img->cornerRadius = 75;
    auto* button = go->addComponent<engine::Button>();
    // The listener outlives this call, so it holds a Ref that can tell when the dialog is gone,
    // and its own copy of the action, not a reference into `content`.
    engine::Ref<engine::GameObject> dialog(root);
    std::function<void()> onClick = b.onClick;
    button->onClick.addListener([dialog, onClick] {
      // A second tap in the same frame finds the dialog gone and does nothing.
      if (!dialog || dialog->destroyPending()) return;
      onClick();
    });
    label(world, &go->transform(), "Label", b.label, 52, {width, 150}, {0, 0}, {1, 1, 1, 1});
  }
  return root;
}

}  // namespace services
