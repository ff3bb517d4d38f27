// Tweens of UI widgets: the widget's life decides when they end, its object whom they answer to.
#include "engine/tween/tween_manager.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace engine {

namespace {
TweenTarget widgetTarget(const Component& widget) {
  return TweenTarget(static_cast<const Object*>(&widget.gameObject()), widget.lifeToken());
}
}  // namespace

Tween TweenManager::anchorPos(RectTransform& rect, Vec2 to, float seconds) {
  RectTransform* r = &rect;
  return make<Vec2>(
      TweenKind::Property, defaultEase_, [r] { return r->anchoredPosition; }, [r](Vec2 v) { r->anchoredPosition = v; },
      LerpPath<Vec2>{to}, seconds, widgetTarget(rect));
}

Tween TweenManager::fontSize(Text& text, float to, float seconds) {
  Text* t = &text;
  return make<float>(
      TweenKind::Property, defaultEase_, [t] { return t->fontSize; }, [t](float v) { t->fontSize = v; },
      LerpPath<float>{to}, seconds, widgetTarget(text));
}

}  // namespace engine
