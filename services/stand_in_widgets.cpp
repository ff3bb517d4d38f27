#include "services/stand_in_widgets.h"

#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace services {

engine::GameObject* element(engine::World& world, const std::string& name, engine::Transform* parent, engine::Vec2 size,
                            engine::Vec2 position) {
  engine::GameObject* go = world.createObject(name, parent);
  go->layer = kUiLayer;
  auto* rect = go->addComponent<engine::RectTransform>();
  rect->sizeDelta = size;
  rect->anchoredPosition = position;
  return go;
}

void label(engine::World& world, engine::Transform* parent, const std::string& name, const std::string& text,
           float size, engine::Vec2 box, engine::Vec2 position, engine::Color color) {
  engine::GameObject* go = element(world, name, parent, box, position);
  auto* t = go->addComponent<engine::Text>();
  t->text = text;
  t->fontSize = size;
  t->color = color;
  t->alignment = engine::TextAnchor::MiddleCenter;
  // Keeps the text from taking taps meant for what it sits on, such as a button.
  t->raycastTarget = false;
}

}  // namespace services
