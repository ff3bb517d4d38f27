/*
 * Follows one finger from touch down to lift, and clicks the button it began on if it ends over
 * that same one.
 */
#include "engine/ui/event_system.h"

#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_raycast.h"

namespace engine {

void EventSystem::update() {
  const Input& in = world().input();
  for (const Touch& t : in.touches()) {
    if (finger_ < 0 && t.phase == TouchPhase::Began) {
      finger_ = t.fingerId;
      pressed_ = buttonAtScreenPoint(world(), t.position);
    } else if (t.fingerId == finger_ && (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled)) {
      Button* pressed = pressed_.get();
      // Let go before the click, so calls run by click() already find no finger followed; a
      // canceled touch stops here.
      finger_ = -1;
      pressed_.reset();
      if (t.phase == TouchPhase::Ended && pressed && buttonAtScreenPoint(world(), t.position) == pressed)
        pressed->click();
    }
  }
}

void EventSystem::onDisable() {
  finger_ = -1;
  pressed_.reset();
}

}  // namespace engine
