/*
 * The banner is a canvas of its own, recognised later by its object name alone: that is how
 * deliverDue knows to hold back the next notification. It goes after the given seconds or on a
 * tap, whichever comes first.
 */
#include "services/notification_banner.h"

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "services/stand_in_widgets.h"

namespace services {

namespace {
// Above the game's panels and the stand-ins' dialogs.
constexpr int kBannerOrder = 1100;
}  // namespace

bool notificationBannerShowing(engine::World& world) {
  engine::GameObject* go = world.find(kNotificationBannerName);
  // A banner already marked for destruction counts as gone, so the next one need not wait for its
  // removal.
  return go && !go->destroyPending();
}

void showNotificationBanner(engine::World& world, const std::string& title, const std::string& text, double seconds) {
  engine::GameObject* root = world.createObject(kNotificationBannerName);
  root->layer = kUiLayer;
  // Keeps the card up when a scene load clears the other objects.
  world.dontDestroyOnLoad(*root);
  root->addComponent<engine::Canvas>()->sortingOrder = kBannerOrder;

  engine::GameObject* card = element(world, "Card", &root->transform(), {1000, 250}, {0, -150});
  auto* rect = card->getComponent<engine::RectTransform>();
  // Both anchors sit at the middle of the top edge, so the card's -150 offset is measured down
  // from there.
  rect->anchorMin = {0.5f, 1};
  rect->anchorMax = {0.5f, 1};
  auto* face = card->addComponent<engine::Image>();
  face->color = {0.98f, 0.98f, 1, 0.97f};
  face->cornerRadius = 44;
  engine::GameObject* icon = element(world, "Icon", &card->transform(), {120, 120}, {-400, 20});
  auto* iconFace = icon->addComponent<engine::Image>();
  iconFace->color = {1, 0.62f, 0.1f, 1};
  iconFace->cornerRadius = 28;
  iconFace->raycastTarget = false;
  label(world, &icon->transform(), "Mark", "9", 80, {120, 120}, {0, 0}, {1, 1, 1, 1});
  const engine::Color ink{0.12f, 0.13f, 0.18f, 1};
  label(world, &card->transform(), "App", "NUMBER RUN  now", 30, {760, 44}, {80, 80}, {0.45f, 0.47f, 0.55f, 1});
  label(world, &card->transform(), "Title", title, 44, {760, 60}, {80, 25}, ink);
  label(world, &card->transform(), "Text", text, 38, {760, 60}, {80, -45}, {0.3f, 0.32f, 0.4f, 1});

  // The click handler holds a Ref, not the raw pointer, so it can tell when the banner has gone or
  // is already going.
  engine::Ref<engine::GameObject> self(root);
  card->addComponent<engine::Button>()->onClick.addListener([self, &world] {
    if (self && !self->destroyPending()) world.destroy(self.get());
  });
  world.destroy(root, seconds);
}

}  // namespace services
