#pragma once
namespace engine {
class TypeRegistry;
}

namespace scenery {
// The decorations of the levels and menus: spinners, material effects, generators, followers,
// the item tile and the test pieces.
void registerSceneryTypes(engine::TypeRegistry& types);
}  // namespace scenery
