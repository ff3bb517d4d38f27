#pragma once
// The interface-motion components the scene data can place.
namespace engine {
class TypeRegistry;
}

namespace ui {

void registerUiTypes(engine::TypeRegistry& types);

}  // namespace ui
