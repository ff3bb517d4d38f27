// What the stand-in puts on screen: a full-screen test ad with its countdown and close button,
// and the banner and MREC strips. They are ordinary canvases in the world, kept across scene
// loads, so the renderer draws them like any other interface and they take the taps they cover.
#include <algorithm>
#include <cmath>
#include <string>

#include "engine/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/world.h"
#include "services/ad_platform.h"

namespace services {

namespace {

constexpr int kOverlayOrder = 1000;  // above every game canvas
// Seconds of game time between two refreshes of the countdown and the progress bar.
constexpr double kTick = 0.1;

// Anchors at {0, 0} and {1, 1} with a zero size cover the whole parent; equal anchors make `size`
// the element's own size.
engine::RectTransform* rect(engine::GameObject& go, engine::Vec2 anchorMin, engine::Vec2 anchorMax, engine::Vec2 size,
                            engine::Vec2 pos = {}) {
  auto* r = go.addComponent<engine::RectTransform>();
  r->anchorMin = anchorMin;
  r->anchorMax = anchorMax;
  r->sizeDelta = size;
  r->anchoredPosition = pos;
  return r;
}

engine::GameObject* canvasRoot(engine::World& world, const std::string& name, int order) {
  engine::GameObject* root = world.createObject(name);
  world.dontDestroyOnLoad(*root);
  root->addComponent<engine::Canvas>()->sortingOrder = order;
  rect(*root, {0, 0}, {1, 1}, {0, 0});
  return root;
}

// Returns the image, so a caller can go on to set its corner radius or fill, or reach the new
// object through gameObject().
engine::Image* box(engine::World& world, engine::GameObject& parent, const std::string& name, engine::Vec2 anchorMin,
                   engine::Vec2 anchorMax, engine::Vec2 size, engine::Vec2 pos, engine::Color colour) {
  engine::GameObject* go = world.createObject(name, &parent.transform());
  rect(*go, anchorMin, anchorMax, size, pos);
  auto* img = go->addComponent<engine::Image>();
  img->color = colour;
  return img;
}

// Spans the parent's width less 80 units, at 1.6 times the font size in height: a size of 40 gives
// a box 64 high. `pos` counts from the middle of the parent.
engine::Text* label(engine::World& world, engine::GameObject& parent, const std::string& name, const std::string& text,
                    float size, engine::Vec2 pos, engine::Color colour = {1, 1, 1, 1}) {
  engine::GameObject* go = world.createObject(name, &parent.transform());
  rect(*go, {0, 0.5f}, {1, 0.5f}, {-80, size * 1.6f}, pos);
  auto* t = go->addComponent<engine::Text>();
  t->text = text;
  t->fontSize = size;
  t->alignment = engine::TextAnchor::MiddleCenter;
  t->color = colour;
  t->raycastTarget = false;
  return t;
}

std::string countdown(AdFormat f, double left, bool earned) {
  if (f == AdFormat::Rewarded) {
    if (earned || left <= 0) return "Reward earned - close the ad";
    return "Reward in " + std::to_string(static_cast<int>(std::ceil(left))) + " s";
  }
  if (left <= 0) return "You can close the ad";
  return "Ad ends in " + std::to_string(static_cast<int>(std::ceil(left))) + " s";
}

}  // namespace

// Builds the full-screen ad and starts its countdown. `onScreen_` has to be set before the call:
// without it the first tick returns at once and the countdown stays at its opening text.
void AdPlatform::openOverlay(engine::World& world, AdFormat f) {
  engine::GameObject* root = canvasRoot(world, "TestAdOverlay", kOverlayOrder);
  overlay_ = engine::Ref<engine::GameObject>(root);
  box(world, *root, "Backdrop", {0, 0}, {1, 1}, {0, 0}, {}, {0.06f, 0.07f, 0.12f, 0.97f});
  engine::GameObject& card =
      box(world, *root, "Card", {0.5f, 0.5f}, {0.5f, 0.5f}, {900, 1100}, {0, 0}, {0.16f, 0.2f, 0.34f, 1})->gameObject();
  card.getComponent<engine::Image>()->cornerRadius = 48;
  box(world, card, "Tag", {0.5f, 1}, {0.5f, 1}, {420, 110}, {0, -110}, {1.f, 0.78f, 0.1f, 1})->cornerRadius = 55;
  label(world, card, "TagText", "TEST AD", 64, {0, 440}, {0.1f, 0.1f, 0.1f, 1});
  label(world, card, "Kind", f == AdFormat::Rewarded ? "Rewarded video" : "Interstitial", 80, {0, 250});
  label(world, card, "Unit", "ad unit " + slots_[static_cast<int>(f)].adUnitId, 38, {0, 140}, {0.75f, 0.8f, 0.9f, 1});
  // tickOverlay looks up this label and "Progress" by path, from "TestAdOverlay" down. Renaming
  // any object on the way stops the updates without an error.
  label(world, card, "Countdown", countdown(f, videoSeconds, false), 62, {0, -60}, {1, 1, 1, 1});
  box(world, card, "Track", {0.5f, 0.5f}, {0.5f, 0.5f}, {640, 28}, {0, -150}, {0.08f, 0.1f, 0.18f, 1})->cornerRadius =
      14;
  // Has the same place and size as "Track", so its fill grows from 0 to 1 along that bar.
  box(world, card, "Progress", {0.5f, 0.5f}, {0.5f, 0.5f}, {640, 28}, {0, -150}, {1.f, 0.78f, 0.1f, 1})->fillAmount = 0;
  label(world, card, "Hint", f == AdFormat::Rewarded ? "Closing before the end grants nothing" : "", 40, {0, -260},
        {0.75f, 0.8f, 0.9f, 1});

  // Sits under the root, not the card, 110 units left of and 170 below the top right corner. It
  // can be tapped from the start; nothing here holds it back until the countdown ends.
  engine::GameObject* close = world.createObject("Close", &root->transform());
  rect(*close, {1, 1}, {1, 1}, {150, 150}, {-110, -170});
  auto* face = close->addComponent<engine::Image>();
  face->color = {0.9f, 0.9f, 0.92f, 1};
  face->cornerRadius = 75;
  auto* button = close->addComponent<engine::Button>();
  // The listener keeps `this` and the world as plain pointers, so both must outlive the overlay.
  engine::World* w = &world;
  button->onClick.addListener([this, w] { closeFullScreen(*w); });
  label(world, *close, "X", "X", 72, {0, 0}, {0.1f, 0.1f, 0.1f, 1})->gameObject();
  tickOverlay(world, onScreen_ ? onScreen_->ticket : 0);
}

// Refreshes the overlay and schedules itself again until the time is up. The ticket ties this
// chain of timers to one showing: once that ad is gone or another has replaced it, a leftover
// timer finds no match and ends instead of driving the wrong ad.
void AdPlatform::tickOverlay(engine::World& world, unsigned long long ticket) {
  if (!onScreen_ || onScreen_->ticket != ticket || !overlay_) return;
  // With a 5 second video shown at 10, a tick at 12 leaves 3 seconds and fills the bar to 1 - 3 /
  // 5 = 0.4.
  const double left = videoSeconds - (world.time().time - onScreen_->shownAt);
  // Set for either format, though the countdown text looks at it only for a rewarded ad.
  if (left <= 0) onScreen_->rewardEarned = true;
  if (engine::GameObject* text = world.find("TestAdOverlay/Card/Countdown"))
    if (auto* t = text->getComponent<engine::Text>())
      t->text = countdown(onScreen_->format, left, onScreen_->rewardEarned);
  // A length of 0 counts as finished and shows a full bar, which also avoids dividing by it.
  if (engine::GameObject* bar = world.find("TestAdOverlay/Card/Progress"))
    if (auto* img = bar->getComponent<engine::Image>())
      img->fillAmount = videoSeconds > 0 ? static_cast<float>(1 - std::max(0.0, left) / videoSeconds) : 1.f;
  // The closing text and full bar are already set by now, so the chain can end; the overlay itself
  // stays up.
  if (left <= 0) return;
  engine::World* w = &world;
  world.after(kTick, [this, w, ticket] { tickOverlay(*w, ticket); });
}

// Brings one strip in line with its slot and can be called again at any change: a strip that
// should be hidden is destroyed, a missing one is built. setBanner is told the state even when
// `showOverlay` is off; only the drawing is skipped.
void AdPlatform::updateBannerView(engine::World& world, AdFormat f) {
  const Slot& s = slots_[static_cast<int>(f)];
  const bool mrec = f == AdFormat::MRec;
  // An ad view shows at once and fills itself; the banner appears once its load has filled.
  const bool visible = s.created && s.wanted && (mrec ? bannerFills : s.loaded);
  setBanner(mrec ? "mrec" : "banner", visible, world.time().time);
  if (!showOverlay) return;
  engine::Ref<engine::GameObject>& view = mrec ? mrecStrip_ : bannerStrip_;
  if (!visible) {
    if (view) world.destroy(view.get());
    view.reset();
    return;
  }
  // A strip already up is left as it is, so a new background or width shows only after it has been
  // hidden and built again.
  if (view) return;
  // One below the full-screen ad's order, so that ad covers the strips.
  engine::GameObject* root = canvasRoot(world, mrec ? "TestMRec" : "TestBanner", kOverlayOrder - 1);
  view = engine::Ref<engine::GameObject>(root);
  root->getComponent<engine::RectTransform>()->sizeDelta = {0, 0};
  // 320 x 50 and 300 x 250 device points, at three canvas units each.
  engine::Vec2 size = mrec ? engine::Vec2{900, 750} : engine::Vec2{0, 150};
  engine::Vec2 anchorMin = mrec ? engine::Vec2{0.5f, 0} : engine::Vec2{0, 0};
  engine::Vec2 anchorMax = mrec ? engine::Vec2{0.5f, 0} : engine::Vec2{1, 0};
  engine::Vec2 pos = mrec ? engine::Vec2{0, 600} : engine::Vec2{0, 75};
  // An alpha of 0 means no background was chosen and gives the light grey.
  engine::Color bg = bannerBackground.a > 0 ? bannerBackground : engine::Color{0.93f, 0.93f, 0.95f, 1};
  engine::GameObject& strip = box(world, *root, "Strip", anchorMin, anchorMax, size, pos, bg)->gameObject();
  // Picks a text colour that stays readable. The default grey sums to 2.81 and gets dark text;
  // {0.2, 0.2, 0.3} sums to 0.7 and gets white.
  const bool dark = bg.r + bg.g + bg.b < 1.5f;
  label(world, strip, "Text", mrec ? "Test MREC 300 x 250" : "Test banner " + std::to_string(bannerWidth) + " x 50",
        mrec ? 60.f : 52.f, {0, 0}, dark ? engine::Color{1, 1, 1, 1} : engine::Color{0.15f, 0.15f, 0.2f, 1});
}

}  // namespace services
