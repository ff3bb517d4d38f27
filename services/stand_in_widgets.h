#pragma once
// The pieces the stand-ins' own screens are built from (dialogs, the notification banner).
#include <string>

#include "engine/engine.h"

namespace services {

inline constexpr int kUiLayer = 5;

// A UI element of `size` at `position` under parent.
engine::GameObject* element(engine::World& world, const std::string& name, engine::Transform* parent, engine::Vec2 size,
                            engine::Vec2 position);
// A centred text in a box.
void label(engine::World& world, engine::Transform* parent, const std::string& name, const std::string& text,
           float size, engine::Vec2 box, engine::Vec2 position, engine::Color color);

}  // namespace services
