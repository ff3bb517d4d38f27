#pragma once
namespace engine {
class TypeRegistry;
}

namespace track {
// The rule engine and the track objects' components.
void registerTrackTypes(engine::TypeRegistry& types);
}  // namespace track
