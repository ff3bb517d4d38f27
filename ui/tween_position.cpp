/*
 * Slides a panel between the canvas centre and a place beyond one side. Opening shifts the panel
 * away at once and then tweens it to the centre; closing tweens it from the centre outwards and
 * switches off the parent when the tween completes. The easing is set as the tween manager's
 * default, so it must be set before the movement is created, and it stays in force for later
 * tweens that choose none of their own.
 */
#include "ui/tween_position.h"

#include "engine/tween/tween_manager.h"
#include "engine/ui/canvas.h"

namespace ui {

namespace {

// Where the root canvas's centre sits, measured from its bottom-left corner as a screen-space
// canvas places it: half its size.
engine::Vec2 canvasAnchoredPosition(const engine::GameObject& canvas) {
  if (auto* c = canvas.getComponent<engine::Canvas>()) return c->size() * 0.5f;
  // Used when the object has no Canvas component: half of a 1080 by 1920 canvas.
  return {540, 960};
}

}  // namespace

// Both references are looked up again at each showing, and before MoveUI, which uses them.
void TweenPosition::onEnable() {
  rect_ = engine::Ref<engine::RectTransform>(gameObject().getComponent<engine::RectTransform>());
  canvas_ = engine::Ref<engine::GameObject>(world().find("Canvas"));
  MoveUI();
}

void TweenPosition::MoveUI() {
  SetEaseTypeForOpen();
  // Without a RectTransform the size is zero, so the panel gets no shift and moves from where it
  // stands.
  const engine::Vec2 size = rect_ ? rect_->canvasRect().size : engine::Vec2{};
  engine::Transform& t = transform();
  engine::Vec3 p = t.localPosition;
  // The shift is one panel width or height from the present local position: a panel 1080 wide at x
  // = 0 starts from x = -1080 for SlideFromLeft.
  switch (transitionInType) {
    case TransitionType::SlideFromLeft:
      p.x -= size.x;
      break;
    case TransitionType::SlideFromRight:
      p.x += size.x;
      break;
    case TransitionType::SlideFromTop:
      p.y += size.y;
      break;
    case TransitionType::SlideFromBottom:
      p.y -= size.y;
      break;
    default:
      return;
  }
  t.localPosition = p;
  world().tweens().move(t, canvas_->transform().position(), speed);
}

// Does not choose a curve itself. Cancel sets the closing one first; when the panel is hidden,
// onDisable comes straight here and the current default applies.
void TweenPosition::MoveOutUI() {
  if (!canvas_) return;
  // The targets, as offsets from the canvas centre at (x, y): (-x, y), (3x, y), (x, 3y) and
  // (x, -y) from the bottom-left corner, each off the screen.
  const engine::Vec2 c = canvasAnchoredPosition(*canvas_);
  // With c = (540, 960), SlideOutToRight gives an offset of 1080, so a centre at x = 540 leads to
  // a target of x = 1620, which is 3 * 540.
  engine::Vec2 offset;
  switch (transitionOutType) {
    case TransitionTypeOut::SlideOutToLeft:
      offset = {-2 * c.x, 0};
      break;
    case TransitionTypeOut::SlideOutToRight:
      offset = {2 * c.x, 0};
      break;
    case TransitionTypeOut::SlideOutToTop:
      offset = {0, 2 * c.y};
      break;
    case TransitionTypeOut::SlideOutToBottom:
      offset = {0, -2 * c.y};
      break;
    default:
      return;
  }
  const engine::Vec3 centre = canvas_->transform().position();
  // The panel may be gone before the slide ends, so the callback checks the reference first.
  engine::Ref<TweenPosition> self(this);
  world().tweens().move(transform(), {centre.x + offset.x, centre.y + offset.y, 0}, close_Speed).onComplete([self] {
    if (self) self->DisableParent();
  });
}

void TweenPosition::Cancel() {
  SetEaseTypeForClose();
  MoveOutUI();
}

void TweenPosition::SetEaseTypeForOpen() { setDefaultPanelEase(world().tweens(), openEasingType); }
void TweenPosition::SetEaseTypeForClose() { setDefaultPanelEase(world().tweens(), closeEasingType); }

// A panel without a parent is left active, as there is nothing to switch off.
void TweenPosition::DisableParent() {
  if (engine::Transform* parent = transform().parent()) parent->gameObject().setActive(false);
}

void TweenPosition::reflect(engine::TypeBuilder<TweenPosition>& b) {
  b.field("speed", &TweenPosition::speed)
      .field("close_Speed", &TweenPosition::close_Speed)
      .field("runOnStart", &TweenPosition::runOnStart)
      .field("openEasingType", &TweenPosition::openEasingType)
      .field("closeEasingType", &TweenPosition::closeEasingType)
      .field("transitionInType", &TweenPosition::transitionInType)
      .field("transitionOutType", &TweenPosition::transitionOutType)
      .op("MoveUI", &TweenPosition::MoveUI)
      .op("MoveOutUI", &TweenPosition::MoveOutUI)
      .op("Cancel", &TweenPosition::Cancel)
      .op("SetEaseTypeForOpen", &TweenPosition::SetEaseTypeForOpen)
      .op("SetEaseTypeForClose", &TweenPosition::SetEaseTypeForClose)
      .op("Wait", &TweenPosition::Wait)
      .op("DisableParent", &TweenPosition::DisableParent);
}

}  // namespace ui
